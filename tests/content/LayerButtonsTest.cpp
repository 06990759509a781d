// The layers: one group of objects shown at a time from a row of buttons, check boxes that show
// and hide the names and groups and remember it, the novelty marks, the pop-ups and the pulse.

#include <array>

#include "content/AnimationPopupNewLayer.h"
#include "content/ButtonChangeLayer.h"
#include "content/ControllerLayers.h"
#include "content/CountryNameCheckbox.h"
#include "content/GlobeObjectsView.h"
#include "content/NewLayerView.h"
#include "ui/ButtonTasks.h"
#include "content/OceansNameCheckbox.h"
#include "content/SightsObjectsCheckbox.h"
#include "content/TextButtonLayer.h"
#include "content/TextPopupNewLayer.h"
#include "engine/PrefStore.h"
#include "engine/SceneObject.h"
#include "localization/Localizator.h"
#include "tests/harness/EngineTest.h"

using namespace engine;
using Type = ControllerLayers::TypeLayer;

namespace {

constexpr Type TYPES[] = {Type::Landmarks, Type::Animals, Type::Peoples, Type::Flora};

// Adds a component to an inactive object, lets the test set its fields, then activates it.
template <class T, class F>
T* Make(const std::string& name, F&& set) {
  SceneObject* object = SceneObject::Create(name);
  object->SetActive(false);
  T* component = object->AddComponent<T>();
  set(*component);
  object->SetActive(true);
  return component;
}

class LayerButtonsTest : public testing_support::EngineTest {
 protected:
  // Four layer objects, the switcher and a row of four buttons, the sights' button shown first.
  void BuildRow() {
    for (int i = 0; i < 4; ++i) layerObjects[i] = SceneObject::Create(ControllerLayers::Name(TYPES[i]));
    controller = Make<ControllerLayers>("Controller", [&](ControllerLayers& c) {
      c.layers.clear();
      for (int i = 0; i < 4; ++i) c.layers.push_back({TYPES[i], layerObjects[i]});
    });
    for (int i = 0; i < 4; ++i) {
      SceneObject* object = SceneObject::Create(ControllerLayers::Name(TYPES[i]) + "Button");
      object->SetActive(false);
      object->AddComponent<Image>();
      object->AddComponent<Button>();
      buttons[i] = object->AddComponent<ButtonChangeLayer>();
      buttons[i]->typeLayer = TYPES[i];
      buttons[i]->controller = controller;
      buttons[i]->onImage = on;
      buttons[i]->offImage = off;
      buttons[i]->isStartActive = i == 0;
    }
    for (ButtonChangeLayer* b : buttons) {
      b->anotherButton.clear();
      for (ButtonChangeLayer* other : buttons)
        if (other != b) b->anotherButton.emplace_back(other);
      b->Owner().SetActive(true);
    }
  }
  void Press(int layer) { buttons[layer]->button->Press(); }
  std::array<bool, 4> Shown() const {
    std::array<bool, 4> shown{};
    for (int i = 0; i < 4; ++i) shown[i] = layerObjects[i]->ActiveSelf();
    return shown;
  }

  SpriteRef on = std::make_shared<Sprite>(), off = std::make_shared<Sprite>();
  std::array<SceneObject*, 4> layerObjects{};
  ControllerLayers* controller = nullptr;
  std::array<ButtonChangeLayer*, 4> buttons{};
};

TEST_F(LayerButtonsTest, OneLayerIsShownAtATimeAndTheButtonsFollow) {
  BuildRow();
  Step();
  std::vector<std::pair<int, bool>> changes, shows;
  std::vector<Subscription> listening;
  for (int i = 0; i < 4; ++i) {
    listening.push_back(buttons[i]->onChangeLayer.Connect([&changes, i](bool shown) { changes.push_back({i, shown}); }));
    listening.push_back(buttons[i]->onShow.Connect([&shows, i](bool newly) { shows.push_back({i, newly}); }));
  }
  struct Case {
    int press;
    bool wasShown;  // the pressed layer was shown already
  };
  const Case cases[] = {{-1, true}, {1, false}, {1, true}, {3, false}, {0, false}};
  for (const Case& c : cases) {
    if (c.press >= 0) Press(c.press);
    const int shown = c.press >= 0 ? c.press : 0;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Shown()[i], i == shown) << "after pressing " << c.press << ", layer " << i;
      EXPECT_EQ(buttons[i]->isActive, i == shown);
      EXPECT_EQ(buttons[i]->image->sprite, i == shown ? on : off);
    }
    EXPECT_EQ(buttons[shown]->isPreviewActive, c.wasShown) << c.press;
    if (c.press >= 0) {
      EXPECT_EQ(shows.back(), std::make_pair(c.press, !c.wasShown)) << "pressing " << c.press;
    }
  }
  // The last press (the sights after the flora): every other button reports false, the sights true.
  ASSERT_GE(changes.size(), 4u);
  const std::vector<std::pair<int, bool>> last(changes.end() - 4, changes.end());
  EXPECT_EQ(last, (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {3, false}, {0, true}}));
}

TEST_F(LayerButtonsTest, ABlockedButtonIgnoresPresses) {
  BuildRow();
  buttons[2]->isBlocked = true;
  Step();
  Press(2);
  EXPECT_EQ(Shown(), (std::array<bool, 4>{true, false, false, false}));
}

class CheckboxesTest : public LayerButtonsTest {
 protected:
  // The six boxes over a view of two objects per group and the two label groups.
  void BuildBoxes() {
    view = SceneObject::Create("View")->AddComponent<GlobeObjectsView>();
    GlobeObjectsView::Objects* arrays[] = {&view->landmarks, &view->animals, &view->peoples, &view->flora};
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 2; ++k) arrays[i]->emplace_back(SceneObject::Create("Object"));
    countryNames = SceneObject::Create("CountryNames");
    waterNames = SceneObject::Create("WaterNames");
    auto* countries = SceneObject::Create("CountriesView")->AddComponent<GlobeObjectsView>();
    countries->parentObject = countryNames;
    auto* oceans = SceneObject::Create("OceansView")->AddComponent<GlobeObjectsView>();
    oceans->parentObject = waterNames;
    boxes.clear();
    boxes.push_back(MakeBox<CountryNameCheckbox>([&](CountryNameCheckbox& b) { b.countriesView = countries; }));
    boxes.push_back(MakeBox<OceansNameCheckbox>([&](OceansNameCheckbox& b) { b.oceans = oceans; }));
    for (Type type : TYPES)
      boxes.push_back(MakeBox<SightsObjectsCheckbox>([&](SightsObjectsCheckbox& b) {
        b.sights = view;
        b.type = type;
      }));
    Step();
  }
  template <class T, class F>
  AbstractCheckbox* MakeBox(F&& set) {
    return Make<T>("Box", [&](T& box) {
      box.Owner().template AddComponent<Image>();
      box.Owner().template AddComponent<Button>();
      box.checkbox = box.Owner().template GetComponent<Image>();
      box.selectedSprite = on;
      box.unselectedSprite = off;
      set(box);
    });
  }
  // Whether the box's objects are shown: the label group, or both objects of the layer's array.
  bool Shown(int box) const {
    if (box == 0) return countryNames->ActiveSelf();
    if (box == 1) return waterNames->ActiveSelf();
    const GlobeObjectsView::Objects* arrays[] = {&view->landmarks, &view->animals, &view->peoples, &view->flora};
    const auto& objects = *arrays[box - 2];
    return objects[0]->ActiveSelf() && objects[1]->ActiveSelf();
  }

  static constexpr const char* KEYS[] = {"CountriesNamesActive", "OceansNamesActive", "SightsObjectsActive",
                                         "AnimalsActive", "PeoplesActive", "FloraActive"};
  GlobeObjectsView* view = nullptr;
  SceneObject* countryNames = nullptr;
  SceneObject* waterNames = nullptr;
  std::vector<AbstractCheckbox*> boxes;
};

TEST_F(CheckboxesTest, AFirstRunShowsEverythingAndWritesEveryKey) {
  BuildBoxes();
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(boxes[i]->currentState) << KEYS[i];
    EXPECT_EQ(boxes[i]->checkbox->sprite, on) << KEYS[i];
    EXPECT_TRUE(Shown(i)) << KEYS[i];
    EXPECT_TRUE(PrefStore::HasKey(KEYS[i])) << KEYS[i];
    EXPECT_EQ(PrefStore::GetInt(KEYS[i], -1), 1) << KEYS[i];
  }
}

TEST_F(CheckboxesTest, AStateTurnedOffIsStoredAndComesBackOnTheNextRun) {
  BuildBoxes();
  const std::vector<int> turnedOff = {0, 5};  // the country names and the flora
  for (int i : turnedOff) boxes[i]->button->Press();
  PrefStore::Save();
  Restart();
  BuildBoxes();
  for (int i = 0; i < 6; ++i) {
    const bool off = std::find(turnedOff.begin(), turnedOff.end(), i) != turnedOff.end();
    EXPECT_EQ(boxes[i]->currentState, !off) << KEYS[i];
    EXPECT_EQ(boxes[i]->checkbox->sprite, off ? CheckboxesTest::off : on) << KEYS[i];
    EXPECT_EQ(Shown(i), !off) << KEYS[i];
    EXPECT_EQ(PrefStore::GetInt(KEYS[i], -1), off ? 0 : 1) << KEYS[i];
  }
  // The other group's objects are untouched by the flora's box.
  EXPECT_TRUE(view->landmarks[0]->ActiveSelf());
}

TEST_F(LayerButtonsTest, ANoveltyMarkGoesAwayWithTheFirstPressForGood) {
  auto build = [this] {
    BuildRow();
    std::array<TextButtonLayer*, 4> marks{};
    for (int i = 1; i < 4; ++i) {
      SceneObject* text = SceneObject::Create("Mark");
      SceneObject& owner = buttons[i]->Owner();
      owner.SetActive(false);
      marks[i] = owner.AddComponent<TextButtonLayer>();
      marks[i]->typeLayer = TYPES[i];
      marks[i]->text = text->AddComponent<Text>();
      owner.SetActive(true);
    }
    Step();
    return marks;
  };
  auto marks = build();
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(marks[i]->text->Owner().ActiveSelf()) << i;
  Press(3);
  Press(3);
  EXPECT_FALSE(marks[3]->text->Owner().ActiveSelf());
  EXPECT_EQ(PrefStore::GetInt("NewLayerClick_Flora"), 1);
  EXPECT_TRUE(marks[1]->text->Owner().ActiveSelf()) << "another layer's mark stays";
  EXPECT_FALSE(PrefStore::HasKey("NewLayerClick_Animals"));
  Restart();
  marks = build();
  EXPECT_FALSE(marks[3]->isActive);
  EXPECT_FALSE(marks[3]->text->Owner().ActiveSelf()) << "saved at once, so never shown again";
  EXPECT_TRUE(marks[2]->text->Owner().ActiveSelf());
}

TEST_F(LayerButtonsTest, TheSessionNumberChoosesThePopupAndLeavingALayerOrTheTasksHidesBoth) {
  struct Case {
    int session;  // -1: never written
    float animals, tasks;
  };
  for (const Case& c : {Case{4, 1, 0}, Case{5, 0, 1}, Case{-1, 1, 0}}) {
    Restart();
    c.session < 0 ? PrefStore::DeleteKey("NumberSession") : PrefStore::SetInt("NumberSession", c.session);
    BuildRow();
    auto* animals = SceneObject::Create("AnimalsPopup")->AddComponent<CanvasGroup>();
    auto* tasks = SceneObject::Create("TasksPopup")->AddComponent<CanvasGroup>();
    Make<NewLayerView>("NewLayerView", [&](NewLayerView& v) {
      v.popupLayerAnimals = animals;
      v.popupLayerTasks = tasks;
      v.buttonChangeLayer.emplace_back(buttons[0]);
    });
    Step();
    EXPECT_EQ(animals->alpha, c.animals) << c.session;
    EXPECT_EQ(tasks->alpha, c.tasks) << c.session;
    Press(0);  // the shown layer again: nothing is left
    ButtonTasks::OnShowPopup().Raise(true);  // the task pop-up opening hides nothing
    EXPECT_EQ(animals->alpha + tasks->alpha, 1) << c.session;
    if (c.session == 5) {
      ButtonTasks::OnShowPopup().Raise(false);  // the task pop-up closed
    } else {
      Press(2);  // the sights are left
    }
    EXPECT_EQ(animals->alpha, 0) << c.session;
    EXPECT_EQ(tasks->alpha, 0) << c.session;
  }
}

TEST_F(LayerButtonsTest, TheButtonPulsesUntilItsLayerIsChosenAndAgainAfterTheDelayOnceLeft) {
  BuildRow();
  SceneObject* glow = SceneObject::Create("Glow");
  auto* pulse = Make<AnimationPopupNewLayer>("Pulse", [&](AnimationPopupNewLayer& p) {
    p.buttonChangeLayer = buttons[1];
    p.buttonLayerRectTransform = buttons[1]->Owner().AddComponent<RectTransform>();
    p.imageBackground = glow->AddComponent<Image>();
    p.delay = 2;
  });
  Step(30);
  EXPECT_TRUE(pulse->IsPulsing());
  EXPECT_TRUE(glow->ActiveSelf());
  EXPECT_EQ(buttons[1]->image->sprite, on) << "the picture of a shown layer, its state unchanged";
  EXPECT_FALSE(buttons[1]->isActive);
  const float grown = pulse->newScale.x;
  EXPECT_GT(grown, 1);
  EXPECT_LE(grown, pulse->maxScale);
  EXPECT_EQ(buttons[1]->GetTransform().LocalScale().x, grown);

  Press(1);
  EXPECT_FALSE(pulse->IsPulsing());
  EXPECT_FALSE(glow->ActiveSelf());
  EXPECT_EQ(buttons[1]->GetTransform().LocalScale().x, 1);

  Press(0);  // left: the pulse waits for its delay
  Step(60);  // one second of game time
  EXPECT_FALSE(glow->ActiveSelf());
  Step(70);
  EXPECT_TRUE(glow->ActiveSelf());
}

TEST_F(LayerButtonsTest, TheNewLayerSentenceNamesTheLayerInTheDeviceLanguage) {
  Temp().Write("Resources/Languages.txt", "EN\nKO\n");
  Temp().Write("Resources/Languages/EN.txt", "New_section: New section: {0}!\nAnimals: Animals\n");
  Temp().Write("Resources/Languages/KO.txt", "New_section: 새 코너: {0}!\nAnimals: 동물\n");
  SceneObject::Create("Localizator")->AddComponent<LocalizeSpace::Localizator>();
  struct Case {
    const char* language;
    const char* sentence;
  };
  for (const Case& c : {Case{"EN", "New section: Animals!"}, Case{"KO", "새 코너: 동물!"}}) {
    LocalizeSpace::Localizator::Instance()->SetLanguage(c.language);
    SceneObject* object = SceneObject::Create("Sentence");
    Text* text = object->AddComponent<Text>();
    object->AddComponent<TextPopupNewLayer>();
    Step();
    EXPECT_EQ(text->text, c.sentence);
  }
}

}  // namespace
