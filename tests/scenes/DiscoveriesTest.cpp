// What a child meets when it finds something in the main scene: a tapped sight or animal shows
// its achievement card at once, the trophy list and the task list tick it off in the same run,
// and the report goes out once.

#include <algorithm>

#include "content/ControllerLayers.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/PrefStore.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "globe/ZoomController.h"
#include "panels/CountryInfoPanelController.h"
#include "panels/ObjectInfoPanelController.h"
#include "globe/StaticRotation.h"
#include "mechanics/AchievementTick.h"
#include "mechanics/AchievementsListener.h"
#include "panels/SearchPanelElementView.h"
#include "panels/SearchTypeController.h"
#include "mechanics/AchievementsPanel.h"
#include "mechanics/PrefStoreHelper.h"
#include "mechanics/PrefStoreSaveLoadHandler.h"
#include "scenes/GlobeScene.h"
#include "services/analytics/EventManager.h"
#include "tests/scenes/MainSceneTest.h"
#include "tests/scenes/TurnGlobe.h"
#include "ui/AbstractCanvasView.h"

using namespace engine;

namespace {

class DiscoveriesTest : public testing_support::MainSceneTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Start();
  }
  // Builds the main scene, counting the reports from its first frame on.
  void Start(int width = 1280, int height = 720) {
    reports = 0;
    counting = AnalyticsManager::EventManager::S().EventAnalytics.Connect([this](const std::string& name) {
      if (name == AchievementsListener::EVENT) ++reports;
    });
    LoadMainScene(width, height);
  }
  void ShowLayer(ControllerLayers::TypeLayer layer) {
    FindObjectOfType<ControllerLayers>()->ChangeLayer(layer);
    Step();
  }
  // Turns the globe so the object faces the camera, then taps its badge.
  // `quick`: the press and the release arrive in one frame, as a fast click does.
  void TapBadge(const char* name, bool quick) {
    SceneObject* object = FindObject(name);
    ASSERT_TRUE(object) << name;
    testing_support::TurnGlobeToFace(object->GetTransform().Position());
    Step(2);
    Transform* badge = object->GetTransform().FindChild("Marker")->FindChild("Badge");
    const Vector2 at(Camera::Main()->WorldToScreenPoint(badge->Position()));
    MoveTo(at);
    Step();
    PressAt(at);
    if (!quick) Step();
    Release();
    Step(3);
  }
  void Click(const char* object) {
    Tap(FindObject(object)->GetComponent<RectTransform>()->ScreenRect().Center());
    Step();
  }
  // Opens the search on `tab` (its type button's object name), types `text` and picks the result
  // `name`, as a child does with the mouse and the keyboard.
  void Search(const char* tab, const std::string& text, const std::string& name) {
    if (!FindObject("SearchField")) {
      Click("SearchButton");
      Step(20);
    }
    Click("Clear");
    Click(tab);
    Click("SearchField");
    Input::QueueText(text);
    Step(3);
    for (auto* result : FindObjectsOfType<UI::Search::SearchPanelElementView>())
      if (result->defaultElementName == name) {
        const Vector2 at = result->Owner().GetComponent<RectTransform>()->ScreenRect().Center();
        MoveTo(at);
        Step();
        PressAt(at);
        Release();
        Step(3);
        return;
      }
    ADD_FAILURE() << "no result " << name << " for " << text;
  }
  // The picture of the task list's tick on line `line`.
  char32_t TaskTick(std::size_t line) {
    const auto ticks = FindObjectsOfType<AchievementTick>(true);
    return line < ticks.size() ? ticks[line]->image->sprite->iconCodepoint : 0;
  }
  AbstractCanvasView* Card() { return FindObjectOfType<AchievementsListener>()->AchievemntsPopup.Get(); }
  // The picture of an achievement's row in the trophy list.
  std::string ListPicture(const char* name) {
    Transform* rows = FindObjectOfType<AchievementsPanel>(true)->Owner().GetTransform().FindChild("Scroll")->FindChild("Content");
    Transform* icon = rows->FindChild(name)->FindChild("Icon");
    const SpriteRef& sprite = icon->Owner().GetComponent<Image>()->sprite;
    return sprite ? sprite->name : "";
  }

  int reports = 0;
  Subscription counting;
};

TEST_F(DiscoveriesTest, ASightOrAnimalTappedOrFoundShowsItsCardTicksTheListsAndIsReportedOnce) {
  const struct Found {
    const char* name;
    ControllerLayers::TypeLayer layer;
    enum { QuickTap, Tap, Search } how;
    const char* tab;
  } found[] = {{"Eiffel Tower", ControllerLayers::TypeLayer::Landmarks, Found::QuickTap, ""},
               {"Kangaroo", ControllerLayers::TypeLayer::Animals, Found::Tap, ""},
               {"Great Wall of China", ControllerLayers::TypeLayer::Landmarks, Found::Search, "SearchSights"},
               {"Giant Panda", ControllerLayers::TypeLayer::Animals, Found::Search, "SearchAnimals"}};
  int count = 0;
  const char32_t todo = TaskTick(0);
  for (const auto& f : found) {
    SCOPED_TRACE(f.name);
    ShowLayer(f.layer);
    const std::string locked = ListPicture(f.name);
    if (f.how == Found::Search) {
      Search(f.tab, std::string(f.name).substr(0, 5), f.name);
    } else {
      TapBadge(f.name, f.how == Found::QuickTap);
    }
    EXPECT_TRUE(Card()->IsOpen()) << "the card shows";
    EXPECT_TRUE(Card()->Owner().ActiveInHierarchy());
    EXPECT_EQ(AchievementsListener::CountCompletedAchievements(), ++count);
    EXPECT_EQ(reports, count) << "reported once";
    Step(30);
    EXPECT_TRUE(Card()->IsOpen()) << "the card stays until it is closed";
    EXPECT_GT(Card()->Owner().GetComponent<CanvasGroup>()->alpha, 0.99f) << "and is seen";
    PressAt({4, 300});
    Step();
    Release();
    Step(40);
    EXPECT_FALSE(Card()->IsOpen()) << "a press outside closes it";
    auto* list = FindObjectOfType<AchievementsPanel>(true);
    list->ShowPanel("");
    Step(2);
    EXPECT_NE(ListPicture(f.name), locked) << "the trophy list shows it unlocked in the same run";
    list->ClosePanel();
    Step(40);
  }
  EXPECT_NE(TaskTick(0), todo) << "the Eiffel Tower's task is ticked off";
  EXPECT_NE(TaskTick(1), todo) << "the kangaroo's";
  EXPECT_EQ(TaskTick(2), todo) << "not night mode's";
  Click("NightModeButton");
  Step(3);
  EXPECT_NE(TaskTick(2), todo) << "until it is switched on";
  EXPECT_TRUE(Card()->IsOpen());
  EXPECT_EQ(reports, count + 1);
}


TEST_F(DiscoveriesTest, AnUnlockAtStartFromStoredFlagsIsCountedAndReported) {
  ShowLayer(ControllerLayers::TypeLayer::Landmarks);
  TapBadge("Eiffel Tower", false);
  ASSERT_EQ(AchievementsListener::CountCompletedAchievements(), 1);
  // The flag is kept, the unlock mark is not (a mark lost, or an achievement new in this build).
  FindObjectOfType<PrefStoreSaveLoadHandler>()->Save();  // as the scene's end does
  PrefStoreHelper::SetInt("achievement.eiffel-tower.isUnlocked", 0);
  counting = {};
  Restart();
  Start();
  EXPECT_EQ(AchievementsListener::CountCompletedAchievements(), 2);
  EXPECT_EQ(reports, 1);
}

TEST_F(DiscoveriesTest, AChosenPlaceEndsInTheMiddleOfWhatThePanelAndTheBarsLeaveFree) {
  const struct {
    int width, height;
  } sizes[] = {{1280, 720}, {800, 600}, {1920, 1080}};
  const char* countries[] = {"Ukraine", "Japan"};
  for (const auto& size : sizes) {
    counting = {};
    Restart();
    Start(size.width, size.height);
    auto* panel = FindObjectOfType<UICountryPanel::CountryInfoPanelController>(true);
    const Rect frame = panel->Owner().GetComponent<RectTransform>()->ScreenRect();
    const Rect bar = FindObject("TimeOfDay")->GetComponent<RectTransform>()->ScreenRect();
    for (const float zoom : {0.0f, 1.0f}) {
      FindObjectOfType<ZoomController>()->ChangeZoom(zoom);
      for (const char* name : countries) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " zoom " +
                     std::to_string(zoom) + " " + name);
        panel->ShowPanel(name);
        Step(150);
        const Vector3 place = Camera::Main()->WorldToScreenPoint(FindObject(name)->GetTransform().Position());
        EXPECT_GT(place.z, 0) << "in front of the camera";
        EXPECT_LT(place.x, frame.x - 20) << "left of the panel";
        EXPECT_GT(place.x, 20);
        EXPECT_GT(place.y, bar.yMax() + 20) << "above the time bar";
        EXPECT_LT(place.y, frame.yMax() - 20) << "below the top bar";
        panel->ClosePanel();
        Step(30);
      }
    }
  }
}

TEST_F(DiscoveriesTest, APeopleOrAPlantTappedOpensItsPanel) {
  const struct {
    const char* name;
    ControllerLayers::TypeLayer layer;
    const char* panel;
  } tapped[] = {{"Sámi", ControllerLayers::TypeLayer::Peoples, "PeoplesInfoPanel"},
                {"Welwitschia", ControllerLayers::TypeLayer::Flora, "FloraInfoPanel"}};
  for (const auto& t : tapped) {
    SCOPED_TRACE(t.name);
    ShowLayer(t.layer);
    TapBadge(t.name, false);
    auto* panel = FindObject(t.panel)->GetComponent<ObjectInfoPanel::ObjectInfoPanelController>();
    EXPECT_TRUE(panel->objectInfoPanel->IsOpen());
    ASSERT_TRUE(panel->currentObjectInfo.has_value());
    EXPECT_EQ(panel->currentObjectInfo->defaultName, t.name);
    panel->ClosePanel();
    Step(40);
  }
}

TEST_F(DiscoveriesTest, OneDrawerOrPanelAtATimeOnEachSideAndNoBannerOverAPanel) {
  auto open = [&](const char* name) {
    for (auto* view : FindObjectsOfType<AbstractCanvasView>(true))
      if (view->Owner().Name() == name) return view->IsOpen();
    return false;
  };
  auto shown = [&](const char* name) {
    for (auto* group : FindObjectsOfType<CanvasGroup>(true))
      if (group->Owner().Name() == name) return group->alpha > 0;
    return false;
  };
  EXPECT_TRUE(shown("LayerHints")) << "a hint for the new layers at start";
  Click("SettingsButton");
  Step(30);
  EXPECT_TRUE(open("SettingsPanel"));
  EXPECT_FALSE(shown("LayerHints")) << "put away by the first press";
  EXPECT_FALSE(shown("TipHolder")) << "no banner over a panel";
  Click("LayersButton");
  Step(30);
  EXPECT_TRUE(open("LayersPanel"));
  EXPECT_FALSE(open("SettingsPanel")) << "the drawer takes the settings' place";
  Click("TasksButton");
  Step(30);
  EXPECT_FALSE(open("LayersPanel")) << "and the tasks the drawer's";
  Click("SearchButton");
  Step(30);
  EXPECT_FALSE(shown("TasksPopup")) << "and the search the tasks'";
  FindObjectOfType<UICountryPanel::CountryInfoPanelController>(true)->ShowPanel("France");
  Step(30);
  EXPECT_TRUE(FindObject("SearchField")) << "the right side keeps its own panel beside the search";
  Click("SearchButton");
  Step(30);
  EXPECT_FALSE(shown("TipHolder")) << "the country panel is still open";
  FindObjectOfType<UICountryPanel::CountryInfoPanelController>(true)->ClosePanel();
  Step(60);
  EXPECT_TRUE(shown("TipHolder")) << "back once nothing is open";
}

TEST_F(DiscoveriesTest, APressOrADragOnTheTimeBarTurnsTheGlobeToThatTimeOfDay) {
  const Rect bar = FindObject("TimeOfDay")->GetComponent<RectTransform>()->ScreenRect();
  auto* controller = Earth::Rotation::EarthRotationController::Instance();
  const Vector2 at{bar.x + bar.width * 0.75f, bar.Center().y};
  MoveTo(at);
  Step();
  PressAt(at);
  Step(2);
  EXPECT_NEAR(controller->RotationAngle().y, 270, 0.5f) << "a press at three quarters is 6 in the evening";
  MoveTo({bar.x + bar.width * 0.25f, bar.Center().y});
  Step(2);
  EXPECT_NEAR(controller->RotationAngle().y, 90, 0.5f) << "dragged back to 6 in the morning";
  Release();
  Step(2);
  EXPECT_NEAR(controller->RotationAngle().y, 90, 0.5f) << "and left there";
}

TEST_F(DiscoveriesTest, TheSearchOpensOnTheCountriesAndFollowsALayerChosenLater) {
  Click("SearchButton");
  Step(20);
  auto* types = FindObjectOfType<UI::Search::SearchTypeController>();
  EXPECT_EQ(types->currentSearchType, UI::Search::SearchType::Country) << "not the sights shown at start";
  Click("AnimalsLayerButton");
  Step(2);
  EXPECT_EQ(types->currentSearchType, UI::Search::SearchType::Animals) << "a layer the child picks brings its search";
}

class JapaneseDiscoveriesTest : public DiscoveriesTest {
 protected:
  ApplicationOptions Options() const override {
    ApplicationOptions options = DiscoveriesTest::Options();
    options.language = "Japanese";
    return options;
  }
};

TEST_F(JapaneseDiscoveriesTest, TheAchievementsSpeakTheDevicesLanguage) {
  auto* list = FindObjectOfType<AchievementsPanel>(true);
  Transform* title = list->Owner().GetTransform().FindChild("Title");
  EXPECT_EQ(title->Owner().GetComponent<Text>()->text, "実績");
  Transform* eiffel = list->Owner().GetTransform().FindChild("Scroll")->FindChild("Content")->FindChild("Eiffel Tower")->FindChild("Description");
  EXPECT_EQ(eiffel->Owner().GetComponent<Text>()->text, "パリでエッフェル塔を見つけよう。");
  EXPECT_FALSE(Logs().Contains("current language is empty"));
}

}  // namespace
