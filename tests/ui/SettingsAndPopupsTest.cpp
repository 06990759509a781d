#include "app/ApplicationQuitter.h"
#include "app/CustomSceneManager.h"
#include "app/QuitManager.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "services/analytics/AnalyticsUsageReports.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/EventManager.h"
#include "services/analytics/NativeBridge.h"
#include "services/analytics/PluginBridge.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/RecordingPlugin.h"
#include "ui/ButtonTasks.h"
#include "ui/PopupButton.h"
#include "ui/QuitPopup.h"
#include "ui/SceneBlackoutController.h"
#include "ui/SettingsButton.h"
#include "ui/SettingsCanvasView.h"
#include "ui/SettingsPanelController.h"
#include "ui/ViewPopup.h"

using namespace engine;

namespace {

class SettingsAndPopupsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    plugin_ = testing_support::RecordingPlugin::Install(AnalyticsManager::AndroidBridge::PLUGIN_CLASS);
    AnalyticsManager::NativeBridge::Use(std::make_unique<AnalyticsManager::AndroidBridge>());
    UsageReports::Install(std::make_shared<Analytics::AnalyticsUsageReports>());
    Step();
    base_ = plugin_->Calls().size();
  }
  // Each event sent, with its "Pop-up" value when it has one.
  std::vector<std::string> Sent() {
    std::vector<std::string> sent;
    const auto& recorded = plugin_->Calls();
    for (auto it = recorded.begin() + static_cast<std::ptrdiff_t>(base_); it != recorded.end(); ++it) {
      const auto& call = *it;
      std::string line = std::get<std::string>(call.arguments[0]);
      if (call.arguments.size() > 1)
        if (const auto* data = std::get_if<std::map<std::string, std::string>>(&call.arguments[1]))
          if (data->count(ViewPopup::KEY_EVENT)) line += ":" + data->at(ViewPopup::KEY_EVENT);
      sent.push_back(line);
    }
    return sent;
  }
  void Escape() {
    Input::QueueKey(Key::Escape, true);
    Step();
    Input::QueueKey(Key::Escape, false);
    Step();
  }
  SettingsPanelController* Settings() {
    SceneObject* panel = SceneObject::Create("SettingsPanel");
    auto* animator = panel->AddComponent<Animator>();
    auto* view = panel->AddComponent<SettingsCanvasView>();
    view->settingsPanelAnimator = animator;
    auto* controller = SceneObject::Create("Settings")->AddComponent<SettingsPanelController>();
    controller->settingsPanelView = view;
    return controller;
  }
  QuitPopup* Quit() {
    SceneObject* o = SceneObject::Create("QuitPopup");
    o->AddComponent<Canvas>();
    auto* quit = o->AddComponent<Button>();
    auto* cancel = SceneObject::Create("Cancel", &o->GetTransform())->AddComponent<Button>();
    o->SetActive(false);
    auto* popup = o->AddComponent<QuitPopup>();
    popup->quitBtn = quit;
    popup->cancelBtn = cancel;
    o->SetActive(true);
    return popup;
  }
  std::shared_ptr<testing_support::RecordingPlugin> plugin_;
  std::size_t base_ = 0;
};

TEST_F(SettingsAndPopupsTest, APopupReportsCloseOnceWhenCreatedThenEachShowAndClose) {
  SceneObject* o = SceneObject::Create("Popup");
  auto* animator = o->AddComponent<Animator>();
  o->SetActive(false);
  auto* popup = o->AddComponent<ViewPopup>();
  popup->settingsPanelAnimator = animator;
  std::vector<bool> shown;
  Subscription watch = ViewPopup::OnShowPopup().Connect([&](bool s) { shown.push_back(s); });
  o->SetActive(true);
  EXPECT_FALSE(o->ActiveSelf()) << "creation closes it";
  auto* button = SceneObject::Create("Open")->AddComponent<Button>();
  auto* opener = button->Owner().AddComponent<PopupButton>();
  opener->popup = popup;
  button->onClick.Raise();
  EXPECT_TRUE(o->ActiveSelf());
  EXPECT_TRUE(animator->GetBool(ViewPopup::ANIMATOR_ACTIVE_KEY));
  popup->Close();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"Event:Close", "Event:Show", "Event:Close"}));
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
}

TEST_F(SettingsAndPopupsTest, ReopeningTheSettingsWithinTheDelayCancelsTheDeactivation) {
  SettingsPanelController* settings = Settings();
  SceneObject& panel = settings->settingsPanelView->Owner();
  EXPECT_FALSE(panel.ActiveSelf());
  Time::SetScale(0);  // the delay runs on real time
  settings->Open();
  Step();
  settings->Close();
  EXPECT_FALSE(settings->settingsPanelView->settingsPanelAnimator->GetBool(SettingsCanvasView::ANIMATOR_ACTIVE_KEY));
  Step(60);
  EXPECT_TRUE(panel.ActiveSelf()) << "1 s after closing: still there, sliding out";
  settings->Open();
  Step(60);
  EXPECT_TRUE(panel.ActiveSelf()) << "the reopening cancelled the pending deactivation";
  settings->Close();
  Step(91);
  EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(SettingsAndPopupsTest, ASizeChangedWhileTheSettingsWereOpenIsReportedOncePerClosing) {
  SceneObject::Create("QuitManager")->AddComponent<QuitManager>();
  SceneObject::Create("EventLogger")->AddComponent<Analytics::EventLogger>();
  SettingsPanelController* settings = Settings();
  auto* button = SceneObject::Create("Close")->AddComponent<Button>();
  auto* closer = button->Owner().AddComponent<SettingsButton>();
  closer->settingsPanel = settings;
  closer->buttonAction = SettingsButton::ButtonAction::Close;
  Step();
  const struct {
    bool resize;
    bool escape;  // closed by Escape instead of the button
    int reports;
  } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 0}, {true, true, 1}};
  int width = Screen::Width();
  for (const auto& c : cases) {
    const auto before = plugin_->Calls().size();
    settings->Open();
    Step();
    if (c.resize) Screen::SetSize(width += 100, Screen::Height());
    c.escape ? Escape() : button->onClick.Raise();
    int reports = 0;
    for (std::size_t i = before; i < plugin_->Calls().size(); ++i)
      reports += std::get<std::string>(plugin_->Calls()[i].arguments[0]) == "screen_properties";
    EXPECT_EQ(reports, c.reports) << c.resize << c.escape;
  }
}

TEST_F(SettingsAndPopupsTest, EscapeClosesTheTopMostFirstAndOnlyThenAsksToQuit) {
  SceneObject::Create("QuitManager")->AddComponent<QuitManager>();
  QuitPopup* quit = Quit();
  SettingsPanelController* settings = Settings();
  SceneObject* popupObject = SceneObject::Create("Popup");
  auto* popup = popupObject->AddComponent<ViewPopup>();
  Step();
  EXPECT_FALSE(quit->IsShown());
  settings->Open();
  popup->Show();
  Escape();
  EXPECT_FALSE(popupObject->ActiveSelf()) << "the pop-up opened last closes first";
  EXPECT_TRUE(settings->settingsPanelView->IsOpen());
  Escape();
  EXPECT_FALSE(settings->settingsPanelView->IsOpen());
  EXPECT_FALSE(quit->IsShown());
  Escape();
  EXPECT_TRUE(quit->IsShown()) << "nothing open: Escape asks";
  Escape();
  EXPECT_FALSE(quit->IsShown()) << "Escape cancels the question";
  EXPECT_FALSE(Application::IsQuitRequested());
  Escape();
  quit->quitBtn->onClick.Raise();
  EXPECT_FALSE(quit->IsShown());
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(SettingsAndPopupsTest, TheExitButtonAsksUnlessItExitsDirectly) {
  QuitPopup* quit = Quit();
  SceneObject* exitObject = SceneObject::Create("Exit");
  auto* exit = exitObject->AddComponent<Button>();
  exitObject->SetActive(false);  // wired before it is created
  auto* quitter = exitObject->AddComponent<ApplicationQuitter>();
  quitter->exitBtn = exit;
  exitObject->SetActive(true);
  Step();
  exit->onClick.Raise();
  EXPECT_TRUE(quit->IsShown());
  quit->cancelBtn->onClick.Raise();
  EXPECT_FALSE(quit->IsShown());
  EXPECT_FALSE(Application::IsQuitRequested());
  quitter->isDirectExit = true;
  exit->onClick.Raise();
  EXPECT_FALSE(quit->IsShown());
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(SettingsAndPopupsTest, TheTaskButtonsShowTheGroupAndAnnounceEachWay) {
  SceneObject* popup = SceneObject::Create("Tasks");
  auto* group = popup->AddComponent<CanvasGroup>();
  group->alpha = 0;
  group->blocksRaycasts = false;
  std::vector<bool> shown;
  Subscription watch = ButtonTasks::OnShowPopup().Connect([&](bool s) { shown.push_back(s); });
  auto make = [&](ButtonTasks::ButtonAction action) {
    SceneObject* o = SceneObject::Create("TaskButton");
    auto* button = o->AddComponent<Button>();
    auto* image = o->AddComponent<Image>();
    auto* tasks = o->AddComponent<ButtonTasks>();
    tasks->maximizePopup = group;
    tasks->buttonAction = action;
    tasks->onImage = Sprite::FromIcon("on", "FontAwesome", 0xF077);
    tasks->offImage = Sprite::FromIcon("off", "FontAwesome", 0xF078);
    return std::pair{button, image};
  };
  auto [expand, expandImage] = make(ButtonTasks::ButtonAction::Maximize);
  auto [collapse, collapseImage] = make(ButtonTasks::ButtonAction::Minimaze);
  Step();
  expand->onClick.Raise();
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_EQ(expandImage->sprite->name, "on");
  collapse->onClick.Raise();
  EXPECT_FLOAT_EQ(group->alpha, 1) << "the listeners hide what they show";
  EXPECT_EQ(collapseImage->sprite->name, "off");
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

TEST_F(SettingsAndPopupsTest, TheBlackoutLiftsWhenTheMainSceneHasLoadedAndNotBefore) {
  Ref<AbstractCanvasView> cover;
  SceneManager::SetBuildList({{"SceneCustomCode",
                               [&] {
                                 SceneObject* o = SceneObject::Create("SceneBlackout");
                                 DontDestroyOnLoad(*o);
                                 auto* view = o->AddComponent<AbstractCanvasView>();
                                 view->isActiveOnStart = true;
                                 view->closeOnEscape = false;
                                 cover = view;
                                 o->AddComponent<SceneBlackoutController>()->view = view;
                               }},
                              {CustomSceneManager::START_SCENE, [] {}},
                              {CustomSceneManager::MAIN_SCENE, [&] {
                                 EXPECT_TRUE(cover->IsOpen()) << "covered while the scene is built";
                               }}});
  for (const auto& [scene, open] : {std::pair{"SceneCustomCode", true}, {CustomSceneManager::START_SCENE, true},
                                    {CustomSceneManager::MAIN_SCENE, false}}) {
    SceneManager::LoadScene(scene);
    Step();
    ASSERT_TRUE(cover) << scene;
    EXPECT_EQ(cover->IsOpen(), open) << scene;
  }
}

}  // namespace
