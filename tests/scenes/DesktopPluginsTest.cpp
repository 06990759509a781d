#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/Device.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "scenes/BuildList.h"
#include "scenes/DesktopPlugins.h"
#include "scenes/DesktopWindows.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/consent/ConsentWindow.h"
#include "services/rateus/RateUsWindow.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/LoopbackServer.h"

using namespace engine;

namespace {

// The program's own scenes over the shipped assets, with no service answering.
class DesktopPluginsTest : public testing_support::EngineTest {
 protected:
  engine::ApplicationOptions Options() const override {
    auto options = EngineTest::Options();
    options.resourcesRoot = std::filesystem::path(TERRELLA_ASSETS_DIR) / "Resources";
    options.streamingAssets = std::filesystem::path(TERRELLA_ASSETS_DIR) / "StreamingAssets";
    return options;
  }
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(1280, 720);
  }
  // One run of the program up to the globe and a few frames more, ended in order; `inGlobe` runs
  // once the globe is there.
  void RunOnce(bool analytics, const std::function<void()>& inGlobe = nullptr) {
    Restart();
    scenes::InstallDesktopPlugins({DataDir(), analytics});
    SceneManager::SetBuildList(scenes::BuildList());
    SceneManager::LoadScene(0);
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "GlobeMainScene"; }, 20));
    Step(10);
    if (inGlobe) inGlobe();
    Application::Shutdown();
  }
};

TEST_F(DesktopPluginsTest, ARunIsBracketedInTheJournalUnlessAnalyticsIsOff) {
  // A configuration service that does not answer: start-up ends a few frames later.
  const std::string nowhere = "http://127.0.0.1:" + std::to_string(testing_support::UnusedPort());
  setenv("TERRELLA_CONFIG_SERVICE", nowhere.c_str(), 1);
  const auto journal = DataDir() / AnalyticsManager::AnalyticsJournal::FILE_NAME;
  RunOnce(false);
  EXPECT_TRUE(AnalyticsManager::AnalyticsJournal::Read(journal).empty());
  RunOnce(true);
  std::vector<std::string> lines;
  for (const auto& record : AnalyticsManager::AnalyticsJournal::Read(journal)) {
    std::string line = record.name;
    if (record.name == "gcc.inited") {
      line += ' ';
      line += nlohmann::json::parse(record.data).at("version_config").get<std::string>();
    }
    lines.push_back(line);
  }
  unsetenv("TERRELLA_CONFIG_SERVICE");
  // "Event": the help pop-up closes itself, and says so, when it is created.
  EXPECT_EQ(lines, (std::vector<std::string>{"gcc.inited lumo_behaviour: 1", "gcc.inited offers: 1",
                                             "gcc.inited balance: 1", "gdpr.show", "start.session", "Event", "end.session"}));
}

// With the shipped settings no service is asked, and start-up ends while the first scene is built.
TEST_F(DesktopPluginsTest, AFirstRunMeetsTheConsentWindowAndARunAfterAcceptingDoesNot) {
  RunOnce(true, [] {
    ConsentWindow* window = ConsentWindow::Current();
    ASSERT_TRUE(window && window->IsOpen()) << "shown over the globe until accepted";
    EXPECT_FALSE(window->termsText->text.empty());
    window->acceptButton->onClick.Raise();
  });
  RunOnce(true, [] { EXPECT_FALSE(ConsentWindow::Current()->IsOpen()); });
  int shown = 0, accepted = 0;
  for (const auto& record : AnalyticsManager::AnalyticsJournal::Read(DataDir() / AnalyticsManager::AnalyticsJournal::FILE_NAME)) {
    shown += record.name == "gdpr.show";
    accepted += record.name == "gdpr.accepted";
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(accepted, 1);
}

TEST_F(DesktopPluginsTest, TheConsentWindowsLinksOutOpenOnlyAfterTheGrownUpsAnswer) {
  std::vector<std::string> opened;
  RunOnce(true, [&] {
    Device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    ConsentWindow* consent = ConsentWindow::Current();
    ASSERT_TRUE(consent && consent->IsOpen());
    FindObject("PrivacyPolicyLink")->GetComponent<engine::Button>()->onClick.Raise();
    Step();
    RateUsWindow* question = RateUsWindow::Current();
    ASSERT_TRUE(question && question->IsOpen()) << "the grown-up question comes first";
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(question->title->text.empty());
    question->answer->SetText(std::to_string(question->ExpectedAnswer() + 1));
    question->rateButton->onClick.Raise();
    EXPECT_TRUE(opened.empty()) << "a wrong answer opens nothing";
    question->answer->SetText(std::to_string(question->ExpectedAnswer()));
    question->rateButton->onClick.Raise();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(consent->IsOpen()) << "the consent window waits for its answer";
    Device::SetUrlOpener(nullptr);
  });
}

// The windows stay on a narrow or short screen, their buttons side by side without touching.
TEST_F(DesktopPluginsTest, TheWindowsFitSmallScreens) {
  scenes::BuildConsentWindow();
  scenes::BuildRateUsWindow();
  const std::vector<SceneObject*> modals{FindObjectOfType<ConsentWindow>(true)->window.Get(),
                                         FindObjectOfType<RateUsWindow>(true)->window.Get()};
  for (SceneObject* modal : modals) modal->SetActive(true);
  for (const auto& [width, height] : {std::pair{450, 700}, {1200, 400}, {800, 600}, {1920, 1080}}) {
    Screen::SetSize(width, height);
    Step(2);
    for (SceneObject* modal : modals) {
      const std::string& name = modal->Name();
      const Rect window = modal->GetTransform().FindChild("Window")->Owner().GetComponent<RectTransform>()->ScreenRect();
      EXPECT_TRUE(window.x >= 0 && window.y >= 0 && window.xMax() <= width && window.yMax() <= height)
          << name << " leaves the " << width << "×" << height << " screen";
      // The buttons of the window's bottom row.
      std::vector<Rect> buttons;
      for (Transform* child : modal->GetTransform().FindChild("Window")->Children()) {
        SceneObject* button = &child->Owner();
        if (!button->GetComponent<Button>()) continue;
        const Rect r = button->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_TRUE(r.x >= window.x && r.xMax() <= window.xMax() && r.width > 60)
            << button->Name() << " at " << width << "×" << height;
        for (const Rect& other : buttons) EXPECT_TRUE(r.xMax() <= other.x || other.xMax() <= r.x || r.yMax() <= other.y);
        buttons.push_back(r);
      }
      EXPECT_GE(buttons.size(), 2u);
    }
  }
}

}  // namespace
