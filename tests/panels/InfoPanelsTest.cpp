// The information panels: the description's rows, opening from a tap or a search result, one
// panel at a time, the reports, and the swipe that closes them.

#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "globe/EarthDetail_ClickOnGlobe.h"
#include "panels/ClosePanel.h"
#include "panels/CountryInfoPanelController.h"
#include "panels/ObjectInfoPanelController.h"
#include "tests/panels/PanelsFixture.h"

using namespace engine;
using panels_test::Record;

namespace {

using Lines = AbstractInfoPanelView::Lines;

std::vector<Ref<ElementInfoView>> MakeRows(SceneObject& parent, int rows, int texts) {
  std::vector<Ref<ElementInfoView>> made;
  for (int i = 0; i < rows; ++i) {
    SceneObject* row = SceneObject::Create("Row", &parent.GetTransform());
    auto* view = row->AddComponent<ElementInfoView>();
    for (int j = 0; j < texts; ++j)
      view->texts.emplace_back(SceneObject::Create("Text", &row->GetTransform())->AddComponent<Text>());
    made.emplace_back(view);
  }
  return made;
}

std::vector<std::string> Shown(const std::vector<Ref<ElementInfoView>>& rows, int text) {
  std::vector<std::string> shown;
  for (const auto& row : rows)
    if (row->Owner().ActiveSelf()) shown.push_back(row->texts[text]->text);
  return shown;
}

class InfoPanelsTest : public panels_test::PanelsFixture {
 protected:
  // A sights or animals panel whose canvas view opens and closes at once.
  ObjectInfoPanel::ObjectInfoPanelController* MakeObjectPanel(ControllerLayers::TypeLayer layer, int summaries = 5,
                                                              int facts = 5) {
    SceneObject* object = SceneObject::Create("ObjectPanel");
    auto* view = object->AddComponent<ObjectInfoPanel::ObjectInfoPanelView>();
    view->labelText = SceneObject::Create("Title", &object->GetTransform())->AddComponent<Text>();
    view->comingSoonPanel = SceneObject::Create("ComingSoon", &object->GetTransform());
    view->objectPreviewPanel = SceneObject::Create("Preview", &object->GetTransform());
    view->summariesObjects = MakeRows(*object, summaries, 2);
    view->factsObjects = MakeRows(*object, facts, 1);
    for (const char* name : {"Eiffel Tower", "Koala"}) {
      SceneObject* model = SceneObject::Create(name, &view->objectPreviewPanel->GetTransform());
      view->previewObjects.emplace_back(model->AddComponent<PreviewObjectData>());
      view->previewObjects.back()->name = name;
      model->SetActive(false);
    }
    auto* controller = object->AddComponent<ObjectInfoPanel::ObjectInfoPanelController>();
    controller->typeLayer = layer;
    controller->panelView = view;
    controller->objectInfoPanel = object->AddComponent<AbstractCanvasView>();
    controller->panelManager = manager;
    manager->panels.emplace_back(controller);
    return controller;
  }
  UICountryPanel::CountryInfoPanelController* MakeCountryPanel() {
    SceneObject* object = SceneObject::Create("CountryPanel");
    auto* view = object->AddComponent<UICountryPanel::CountryInfoPanelView>();
    view->labelText = SceneObject::Create("Title", &object->GetTransform())->AddComponent<Text>();
    view->flagImage = SceneObject::Create("Flag", &object->GetTransform())->AddComponent<Image>();
    view->comingSoonPanel = SceneObject::Create("ComingSoon", &object->GetTransform());
    view->summariesObjects = MakeRows(*object, 5, 2);
    view->factsObjects = MakeRows(*object, 5, 1);
    auto* controller = object->AddComponent<UICountryPanel::CountryInfoPanelController>();
    controller->panelView = view;
    controller->countryInfoPanel = object->AddComponent<AbstractCanvasView>();
    controller->panelManager = manager;
    auto* selector = SceneObject::Create("CountrySelector")->AddComponent<CountrySelector>();
    SceneObject* france = SceneObject::Create("France");
    auto* data = france->AddComponent<CountryData>();
    data->defaultName = "France";
    data->previewSprite = Sprite::FromTexture("France", "world/flags.png", {0, 0, 60, 40});
    selector->countriesData.emplace_back(data);
    controller->countrySelector = selector;
    manager->panels.emplace_back(controller);
    return controller;
  }
  void SetUp() override {
    PanelsFixture::SetUp();
    manager = SceneObject::Create("PanelsManager")->AddComponent<PanelsManager>();
  }

  Ref<PanelsManager> manager;
};

TEST_F(InfoPanelsTest, ADescriptionReadsIntoSummaryColumnsAndFacts) {
  struct Case {
    const char* description;
    std::vector<std::string> first, second;
    Lines facts;
  };
  const Lines absent(AbstractInfoPanelView::MISSING_BLOCK_LINES);
  const std::vector<std::string> fiveEmpty(5, "");
  const Case cases[] = {
      {"Capital: Paris\nLanguage: French@Fact one\nFact two", {"Capital:", "Language:"}, {" Paris", " French"},
       {"Fact one", "Fact two"}},
      {"Capital : Paris\\nTime: 10:30\\n\\nNo colon@\\nFact@Ignored", {"Capital :", "", "No colon"}, {" Paris", "", ""},
       {"Fact"}},
      {"Only: one@", {"Only:"}, {" one"}, absent},
      {"No separator at all", {"No separator at all"}, {""}, absent},
      {"::", {""}, {""}, absent},
      {"@", fiveEmpty, fiveEmpty, absent},
      {"", fiveEmpty, fiveEmpty, absent},
  };
  auto* view = SceneObject::Create("View")->AddComponent<ObjectInfoPanel::ObjectInfoPanelView>();
  for (const Case& c : cases) {
    Lines summaries, facts;
    view->ParseDescription(c.description, summaries, facts);
    std::vector<std::string> first, second;
    view->ParseSummaries(summaries, first, second);
    EXPECT_EQ(first, c.first) << c.description;
    EXPECT_EQ(second, c.second) << c.description;
    EXPECT_EQ(facts, c.facts) << c.description;
  }
}

TEST_F(InfoPanelsTest, RowsShowTheirLinesAndTheRestHide) {
  Publish({{"Five", "Five", panels_test::SIGHT, "A: 1\nB: 2\nC: 3\nD: 4\nE: 5@F1\nF2\nF3\nF4\nF5\nF6"},
           {"Two", "Two", panels_test::SIGHT, "A: 1\nTime: 10:30\nC: 3@F1"}});
  auto* three = MakeObjectPanel(ControllerLayers::TypeLayer::Landmarks, 3, 5);
  three->ShowPanel("Five");
  EXPECT_EQ(Shown(three->panelView->summariesObjects, 0), (std::vector<std::string>{"A:", "B:", "C:"}));
  EXPECT_EQ(Shown(three->panelView->factsObjects, 0), (std::vector<std::string>{"F1", "F2", "F3", "F4", "F5"}));
  three->ShowPanel("Two");
  EXPECT_EQ(Shown(three->panelView->summariesObjects, 1), (std::vector<std::string>{"1", "3"}))
      << "10:30 hides its row; a value is shown without the space after the colon";
  EXPECT_EQ(Shown(three->panelView->factsObjects, 0), (std::vector<std::string>{"F1"}));
  EXPECT_FALSE(three->panelView->comingSoonPanel->ActiveSelf());
}

TEST_F(InfoPanelsTest, ATapOpensThePanelOfItsGroupOneAtATimeAndReportsIt) {
  Publish({{"Eiffel Tower", "Tour Eiffel", panels_test::SIGHT, "Ville: Paris@Fer"},
           {"Koala", "Koala", panels_test::ANIMAL, "Food: Eucalyptus@Sleeps a lot"}});
  auto* rateUs = SceneObject::Create("RateUs")->AddComponent<ControllerRateUs>();
  auto* sights = MakeObjectPanel(ControllerLayers::TypeLayer::Landmarks);
  auto* animals = MakeObjectPanel(ControllerLayers::TypeLayer::Animals);
  Step();
  rateUs->isActive = true;  // counting, as in a run where no prompt was made lately
  sights->ClosePanel();
  animals->ClosePanel();
  auto* selection = manager->Owner().AddComponent<ObjectInfoPanel::PanelSelection>();
  sights->selection = animals->selection = selection;
  std::vector<std::string> opened;
  int closed = 0;
  auto openings = selection->onShowPanel.Connect([&](const std::string& name) { opened.push_back(name); });
  auto closings = selection->onClosePanel.Connect([&] { ++closed; });
  auto& taps = EarthDetail_ClickOnGlobe::S();

  taps.SelectGlobeObject.Raise("Eiffel Tower ");
  EXPECT_TRUE(sights->Owner().ActiveSelf());
  EXPECT_FALSE(animals->Owner().ActiveSelf()) << "a sight tap is not the animals panel's";
  EXPECT_EQ(sights->panelView->labelText->text, "Tour Eiffel");
  EXPECT_EQ(sights->panelView->currentPreview->Name(), "Eiffel Tower") << "found without the trailing space";
  EXPECT_TRUE(sights->panelView->currentPreview->ActiveSelf());
  EXPECT_EQ(Count(Analytics::EventLogger::SIGHT_CHOSEN), 1);
  EXPECT_EQ(rateUs->numberClick, 1) << "a landmark panel counts for the review prompt";

  taps.onSelectAnimal.Raise("Koala");
  EXPECT_TRUE(animals->Owner().ActiveSelf());
  EXPECT_FALSE(sights->Owner().ActiveSelf()) << "opening the animals panel closed the sights panel";
  EXPECT_EQ(Count(Analytics::EventLogger::ANIMAL_CHOSEN), 1);
  EXPECT_EQ(rateUs->numberClick, 1);

  taps.SelectGlobeObject.Raise("Nessie");
  EXPECT_EQ(sights->panelView->labelText->text, "Nessie") << "a name without a record is the title";
  EXPECT_TRUE(sights->panelView->comingSoonPanel->ActiveSelf());
  EXPECT_TRUE(Shown(sights->panelView->summariesObjects, 0).empty());
  EXPECT_FALSE(sights->panelView->objectPreviewPanel->ActiveSelf()) << "no preview of that name";
  EXPECT_EQ(opened, (std::vector<std::string>{"Eiffel Tower ", "Koala", "Nessie"}));
  EXPECT_EQ(closed, 2) << "each opening closed the other group's panel";
}

TEST_F(InfoPanelsTest, ACountryPanelShowsItsFlagAndKeepsTheLastRecordFound) {
  Publish({{"France", "Frankreich", panels_test::COUNTRY, "Hauptstadt: Paris"},
           {"Eiffel Tower", "Eiffelturm", panels_test::SIGHT, "Ort: Paris@Eisen"}});
  auto* country = MakeCountryPanel();
  country->ShowPanel("France");
  UICountryPanel::CountryInfoPanelView& view = *country->panelView;
  EXPECT_EQ(view.labelText->text, "Frankreich");
  EXPECT_TRUE(view.flagImage->Owner().ActiveSelf());
  EXPECT_EQ(view.flagImage->sprite->name, "France");
  EXPECT_TRUE(view.comingSoonPanel->ActiveSelf()) << "no facts: the placeholder stands beside the row";
  EXPECT_EQ(Count(Analytics::EventLogger::SEARCH_CLICK_RESULT), 1) << "the choice is reported";

  country->ShowPanel("Eiffel Tower");
  EXPECT_EQ(view.labelText->text, "Eiffel Tower") << "not a country: the name is the title";
  EXPECT_EQ(Shown(view.summariesObjects, 0), (std::vector<std::string>{"Eiffel Tower"}));
  EXPECT_FALSE(view.flagImage->Owner().ActiveSelf());
  EXPECT_EQ(country->currentCountryInfo->defaultName, "France");
}

TEST_F(InfoPanelsTest, SearchResultsOpenThePanelAndTheHighlightFollowsTheClicks) {
  Publish({{"France", "France", panels_test::COUNTRY, ""}, {"Spain", "Spain", panels_test::COUNTRY, ""}});
  auto* country = MakeCountryPanel();
  std::vector<Ref<UI::Search::SearchPanelElementView>> buttons;
  for (const char* name : {"France", "Spain"}) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<Button>();
    auto* button = object->AddComponent<UI::Search::SearchPanelElementView>();
    button->selection = SceneObject::Create("Selection", &object->GetTransform());
    button->SetElement(name, name, nullptr);
    button->SetSelectionState(false);
    buttons.emplace_back(button);
  }
  country->SetSearchPanelButtonsAction(buttons);
  buttons[0]->OnButtonClicked();
  EXPECT_EQ(country->panelView->labelText->text, "France");
  EXPECT_TRUE(buttons[0]->selection->ActiveSelf());
  buttons[1]->OnButtonClicked();
  EXPECT_EQ(country->panelView->labelText->text, "Spain");
  EXPECT_FALSE(buttons[0]->selection->ActiveSelf()) << "the highlight moved";
  EXPECT_TRUE(buttons[1]->selection->ActiveSelf());
  country->RemoveButtonsListeners();
  buttons[0]->OnButtonClicked();
  EXPECT_EQ(country->panelView->labelText->text, "Spain") << "let go: the click opens nothing";
  country->ClosePanel();
  EXPECT_FALSE(buttons[1]->selection->ActiveSelf()) << "closing removes the highlight";
}

TEST_F(InfoPanelsTest, ASwipeDownClosesAndAShortOneSpringsBack) {
  struct Case {
    float drag;  // units, negative downwards
    bool closes;
    float afterRelease, settled;  // heights above the resting one
  };
  // Closing slides 50 units further at once (the first of ten frames); dragged up, the panel
  // stops 25 units up, then gives back at most 25.
  const Case cases[] = {{-80, false, 0, 0}, {-120, true, -170, 0}, {60, false, 5, 5}};
  for (const Case& c : cases) {
    SceneObject* canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>()->scaleFactor = 1;
    auto* controller = MakeObjectPanel(ControllerLayers::TypeLayer::Landmarks);
    controller->Owner().GetTransform().SetParent(&canvasObject->GetTransform(), false);
    auto* rect = controller->Owner().AddComponent<RectTransform>();
    controller->Owner().AddComponent<CanvasGroup>();
    auto* swipe = controller->Owner().AddComponent<ClosePanel>();
    swipe->panel = rect;
    swipe->panelController = controller;
    controller->ShowPanel("Eiffel Tower");
    Step();
    const float rest = rect->AnchoredPosition().y;
    MoveTo({300, 300});
    PressAt({300, 300});
    Step();
    swipe->OnDown();
    for (int i = 1; i <= 4; ++i) {
      MoveTo({300, 300 + c.drag * static_cast<float>(i) / 4});
      Step();
    }
    Release();
    Step();
    swipe->OnUp();
    EXPECT_NEAR(rect->AnchoredPosition().y - rest, c.afterRelease, 1e-3f) << c.drag;
    Step(12);
    EXPECT_NEAR(rect->AnchoredPosition().y - rest, c.settled, 1e-3f) << c.drag;
    EXPECT_EQ(controller->Owner().ActiveSelf(), !c.closes) << c.drag;
    if (c.closes) {
      EXPECT_EQ(controller->Owner().GetComponent<CanvasGroup>()->alpha, 0) << "invisible when it reopens";
    }
    DestroyImmediate(*canvasObject);
  }
}

}  // namespace
