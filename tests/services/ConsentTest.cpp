#include <httplib.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "config/DeploymentSettings.h"
#include "config/StartUp.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/NativePlugins.h"
#include "engine/PrefStore.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/EventManager.h"
#include "services/DesktopTexts.h"
#include "services/consent/AlphaPanelDynamic.h"
#include "services/consent/ConsentWindow.h"
#include "services/consent/DesktopConsentPlugin.h"
#include "services/consent/GDPRStart.h"
#include "services/consent/NativeBridge.h"
#include "services/consent/PluginBridge.h"
#include "services/consent/Policy.h"
#include "services/consent/PrivacyPolicyButton.h"
#include "services/consent/TOSPanelDynamic.h"
#include "services/consent/TermsButton.h"
#include "services/consent/UWPBridge.h"
#include "services/reachability/ButtonInternetCheck.h"
#include "services/reachability/InternetChecker.h"
#include "services/reachability/Notification.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/LoopbackServer.h"
#include "tests/harness/RecordingPlugin.h"

using namespace engine;
using namespace GDPRController;

namespace {

// A consent plug-in answering fixed texts, or failing every call.
class FixedPlugin : public NativePlugin {
 public:
  std::string tos;
  bool fail = false;
  void Call(const std::string&, const std::vector<NativeValue>&) override {
    if (fail) throw std::runtime_error("plug-in gone");
  }
  std::string CallString(const std::string& method, const std::vector<NativeValue>&) override {
    if (fail) throw std::runtime_error("plug-in gone");
    return method == PluginBridge::GET_TOS_URL ? tos : "";
  }
};

class ConsentTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Device::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    EventManagerNames = AnalyticsManager::EventManager::S().EventAnalytics.Connect(
        [this](const std::string& name) { analytics.push_back(name); });
  }
  std::shared_ptr<FixedPlugin> UseAndroid() {
    auto plugin = std::make_shared<FixedPlugin>();
    recorder = testing_support::RecordingPlugin::Install(AndroidBridge::PLUGIN_CLASS, plugin);
    NativeBridge::Use(std::make_unique<AndroidBridge>());
    return plugin;
  }
  // The window as the scene builds it, reduced to what the plug-in uses.
  ConsentWindow* BuildWindow() {
    SceneObject* root = SceneObject::Create("consent");
    SceneObject* holder = SceneObject::Create("ConsentWindow");
    holder->SetActive(false);
    auto* window = holder->AddComponent<ConsentWindow>();
    window->window = root;
    window->acceptButton = SceneObject::Create("accept")->AddComponent<Button>();
    window->title = SceneObject::Create("title")->AddComponent<Text>();
    holder->SetActive(true);
    root->SetActive(false);
    return window;
  }
  void StartDesktop() {
    NativePlugins::Install(DesktopBridge::PLUGIN_CLASS, std::make_shared<DesktopConsentPlugin>());
    NativeBridge::Use(std::make_unique<DesktopBridge>());
    SceneObject::Create("policy")->AddComponent<Policy>();
  }
  std::shared_ptr<testing_support::RecordingPlugin> recorder;
  std::vector<std::string> opened, analytics;
  Subscription EventManagerNames;
};

TEST_F(ConsentTest, PluginMessagesBecomeTheFiveEvents) {
  UseAndroid();
  SceneObject::Create("policy")->AddComponent<Policy>();
  EXPECT_EQ(Policy::S().Instance->Owner().Name(), "GDPRController");
  std::vector<std::string> got;
  auto& s = Policy::S();
  s.Ready.Subscribe([&] { got.push_back("ready"); });
  s.Shown.Subscribe([&] { got.push_back("shown"); });
  s.Error.Subscribe([&](const std::string& d) { got.push_back("error " + d); });
  s.Accepted.Subscribe([&](const std::string& d) { got.push_back("accepted " + d); });
  s.Revoked.Subscribe([&](const std::string& d) { got.push_back("revoked " + d); });
  const auto callbacks = recorder->Callbacks();
  ASSERT_EQ(callbacks.size(), 1u);
  for (const char* name : {"policyReady", "policyShown", "PolicyShown", "policyError", "policyAccepted", "policyRevoked"})
    callbacks[0]->OnMessage(name, "x");
  EXPECT_EQ(got, (std::vector<std::string>{"ready", "shown", "error x", "accepted x", "revoked x"}));
}

TEST_F(ConsentTest, TheConsentStartAsksOnceWhenStartUpEndsAndReportsAcceptanceOnce) {
  UseAndroid();
  SceneObject::Create("GDPRStart")->AddComponent<GDPRStart>();
  EXPECT_TRUE(recorder->Calls().empty()) << "start-up has not ended";
  StartUp::Ended().Open();
  ASSERT_EQ(recorder->Calls().size(), 1u);
  EXPECT_EQ(recorder->Calls()[0].method, "showPolicyContent");
  Policy::onPolicyHandler("policyShown", "");
  Policy::onPolicyHandler("policyAccepted", "base");
  EXPECT_EQ(analytics, (std::vector<std::string>{"gdpr.show", "gdpr.accepted"}));
}

TEST_F(ConsentTest, ATermsButtonOpensItsAddressOrShowsTheNoInternetAlert) {
  auto plugin = UseAndroid();
  InternetChecker::SetReachabilityProbe([] { return true; });  // the alert comes from the terms only
  int alerts = 0;
  Notification::ShowNotification().Subscribe([&](NotificationType t) { alerts += t == NotificationType::NoInternet; });
  SceneObject* object = SceneObject::Create("terms");
  auto* button = object->AddComponent<Button>();
  object->AddComponent<TermsButton>()->term = TermsButton::Terms::TermsOfUse;
  EXPECT_TRUE(object->GetComponent<ButtonInternetCheck>()) << "added when created";
  plugin->tos = "https://example.org/terms";
  button->onClick.Raise();
  EXPECT_EQ(alerts, 1) << "start-up has not ended";
  StartUp::Ended().Open();
  const std::pair<const char*, int> cases[] = {{"https://example.org/terms", 1}, {"", 2}, {"  \t", 3}};
  for (const auto& [address, alertsAfter] : cases) {
    plugin->tos = address;
    opened.clear();
    button->onClick.Raise();
    EXPECT_EQ(alerts, alertsAfter) << address;
    EXPECT_EQ(opened.size(), alertsAfter == 1 ? 1u : 0u) << address;
  }
}

TEST_F(ConsentTest, ThePrivacyButtonReportsEvenWhenThePluginFails) {
  UseAndroid()->fail = true;
  SceneObject* object = SceneObject::Create("privacy");
  auto* button = object->AddComponent<Button>();
  object->AddComponent<PrivacyPolicyButton>();
  button->onClick.Raise();
  EXPECT_TRUE(Logs().Contains(LogLevel::Exception, "plug-in gone"));
  EXPECT_TRUE(Logs().Contains("refused to open \"\"")) << "the empty address is tried";
  EXPECT_EQ(analytics, (std::vector<std::string>{"privacy.policy.settings"}));
}

TEST_F(ConsentTest, TheTermsPanelFollowsTheScrollAndSlidesOpen) {
  SceneObject* object = SceneObject::Create("panel");
  auto* content = SceneObject::Create("content")->AddComponent<RectTransform>();
  auto* group = SceneObject::Create("group")->AddComponent<CanvasGroup>();
  auto* other = SceneObject::Create("other")->AddComponent<CanvasGroup>();
  auto* panel = object->AddComponent<TOSPanelDynamic>();
  panel->contentRT = content;
  panel->tosPanelGroup = group;
  auto* companion = SceneObject::Create("companion")->AddComponent<AlphaPanelDynamic>();
  companion->SetEnabled(false);
  companion->targetCanvasGroup = other;
  companion->dynamicPanel = panel;
  companion->isInverse = true;
  companion->intensity = 0.8f;
  companion->SetEnabled(true);
  float passed = -1;
  panel->onValueChanged.Subscribe([&](float v) { passed = v; });
  content->SetAnchoredPosition({0, 50});
  panel->OnScrollValueChanged({0, 0});
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FLOAT_EQ(passed, 0.5f);
  EXPECT_FLOAT_EQ(other->alpha, 1 - 0.5f * 0.8f);

  int opens = 0;
  panel->onBeginOpen.Subscribe([&] { ++opens; });
  panel->curve = [](float t) { return t * t; };
  panel->OpenTOS();
  EXPECT_EQ(opens, 1);
  Step(30, 1.0 / 60);
  EXPECT_NEAR(content->AnchoredPosition().y, 50 + 330 * 0.25f, 330 * 0.04f) << "half a second along the curve";
  Step(40, 1.0 / 60);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 50 + 330) << "after one second";
}

TEST_F(ConsentTest, EachCallWritesItsLineInDebugMode) {
  UseAndroid()->tos = "https://example.org/tos";
  NativeBridge::SetDebugMode(true);
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { Policy::ShowPolicyContent(); }, "Call Android. Policy window shown"},
      {[] { Policy::ShowRegisterPolicyContent(); }, "Call Android. Policy window shown for register"},
      {[] { Policy::AcceptBasePolicy(); }, "Call Android. Base policy accepted"},
      {[] { Policy::AcceptRegisterPolicy(); }, "Call Android. Register policy accepted"},
      {[] { Policy::GetTosUrl(); }, "Call Android. Request for TOS url: https://example.org/tos"},
      {[] { Policy::GetPrivacyUrl(); }, "Call Android. Request for privacy url: "},
      {[] { Policy::GetEulaUrl(); }, "Call Android. Request for EULA url: "},
      {[] { Policy::GetBaseText(); }, "Call Android. Request for base text: "},
      {[] { Policy::GetRegisterText(); }, "Call Android. Request for register text: "},
      {[] { Policy::IsReady(); }, "Call Android. Policy window is ready to show: False"},
      {[] { Policy::IsBasePolicyAccepted(); }, "Call Android. Base policy is ready for display: False"},
      {[] { Policy::IsRegisterPolicyAccepted(); }, "Call Android. Registrer policy is ready for display: False"},
      {[] { Policy::IsBasePolicyRequired(); }, "Call Android. Request to show base policy: False"},
      {[] { Policy::IsRegisterPolicyRequired(); }, "Call Android. Request to show policy for registration: False"},
  };
  for (const auto& [call, line] : cases) {
    call();
    EXPECT_EQ(Logs().Entries().back().text, std::string("[<color=green><b>GDPRController</b></color>]: ") + line);
  }
  NativeBridge::SetDebugMode(false);
  Logs().Clear();
  Policy::ShowPolicyContent();
  EXPECT_TRUE(Logs().Entries().empty());
}

TEST_F(ConsentTest, TheWindowsStoreBridgeKnowsOnlyTheAddresses) {
  NativeBridge::Use(std::make_unique<UWPBridge>());
  NativeBridge::SetDebugMode(true);
  Policy::S().tos_url = "https://example.org/tos";
  EXPECT_EQ(Policy::GetTosUrl(), "https://example.org/tos");
  EXPECT_FALSE(Policy::IsReady());
  Policy::ShowPolicyContent();
  EXPECT_TRUE(Logs().Contains("Call UWP. Request for Tos url: https://example.org/tos"));
  EXPECT_EQ(std::count_if(Logs().Entries().begin(), Logs().Entries().end(),
                          [](const LogEntry& e) { return e.text.find("Call UWP. Not Supported") != std::string::npos; }),
            2);
}

TEST_F(ConsentTest, ThePolicyLinksRequestFillsTheThreeAddresses) {
  testing_support::LoopbackServer server;
  server.Routes().Get("/links", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"privacy_url": "https://example.org/p", "tos_url": "https://example.org/t"})", "application/json");
  });
  server.Start();
  auto* policy = SceneObject::Create("policy")->AddComponent<Policy>();
  policy->StartRoutine(policy->GetRequest(server.Url("/links")));
  ASSERT_TRUE(StepUntil([] { return !Policy::S().privacy_url.empty(); }));
  EXPECT_EQ(Policy::S().tos_url, "https://example.org/t");
  EXPECT_EQ(Policy::S().eula_url, "") << "a missing member is empty";
  policy->StartRoutine(policy->GetRequest("http://127.0.0.1:" + std::to_string(testing_support::UnusedPort())));
  ASSERT_TRUE(StepUntil([&] { return Logs().Count(LogLevel::Error) > 0; }));
  Step();
  EXPECT_EQ(Policy::S().tos_url, "https://example.org/t") << "a network error keeps the previous answer";
}

TEST_F(ConsentTest, TheDesktopWindowIsShownOnEveryRunUntilAccepted) {
  for (int run = 1; run <= 3; ++run) {
    EventManagerNames = AnalyticsManager::EventManager::S().EventAnalytics.Connect(
        [this](const std::string& name) { analytics.push_back(name); });
    ConsentWindow* window = BuildWindow();
    StartDesktop();
    SceneObject::Create("GDPRStart")->AddComponent<GDPRStart>();
    StartUp::Ended().Open();
    EXPECT_EQ(window->IsOpen(), run < 3) << run;
    EXPECT_EQ(Policy::IsBasePolicyAccepted(), run == 3) << run;
    if (run == 2) {
      window->acceptButton->onClick.Raise();
      window->acceptButton->onClick.Raise();  // a second press
      Policy::AcceptBasePolicy();             // and a late answer
      EXPECT_FALSE(window->IsOpen());
    }
    Restart();
  }
  EXPECT_EQ(analytics, (std::vector<std::string>{"gdpr.show", "gdpr.show", "gdpr.accepted"}));
}

TEST_F(ConsentTest, TheDesktopWindowOpensOnMistypedTextsAndKeepsABoundedText) {
  std::ifstream in(std::string(TERRELLA_TESTS_DIR) + "/services/inputs/policy-mistyped.json");
  Temp().Write("Resources/Policy/EN.json", std::string(std::istreambuf_iterator<char>(in), {}));
  ConsentWindow* window = BuildWindow();
  for (auto* label : {&window->intro, &window->privacyText, &window->termsText})
    *label = SceneObject::Create("text")->AddComponent<Text>();
  window->Open("EN");
  EXPECT_TRUE(window->IsOpen()) << "a direction that is not a text reads as left to right";
  EXPECT_EQ(window->privacyText->alignment, TextAnchor::UpperLeft);
  EXPECT_EQ(window->title->text, "Privacy ]2;owned and terms");
  EXPECT_EQ(window->intro->text, "intro");
  EXPECT_EQ(window->privacyText->text, "First paragraph.\n\nSecond paragraph.");
  EXPECT_EQ(window->termsText->text, "One text, not a list.");
  // A paragraph of half a megabyte, and a hundred thousand paragraphs.
  nlohmann::json huge{{"privacy", {std::string(1 << 19, 'p')}}, {"terms", std::vector<std::string>(100000, "t")}};
  Temp().Write("Resources/Policy/EN.json", huge.dump());
  window->Open("EN");
  EXPECT_EQ(window->privacyText->text.size(), DesktopTexts::PARAGRAPH_CHARACTERS);
  EXPECT_EQ(window->termsText->text.size(), DesktopTexts::MAX_PARAGRAPHS * 3 - 2) << "t, a blank line, t, …";
  // A file past the bound is not read: the window opens on the keys.
  Temp().Write("Resources/Policy/EN.json", nlohmann::json{{"title", std::string(DesktopTexts::MAX_FILE_BYTES, 't')}}.dump());
  window->Open("EN");
  EXPECT_TRUE(window->IsOpen());
  EXPECT_EQ(window->title->text, "title");
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "are larger than"));
}

TEST_F(ConsentTest, TheDesktopPluginTakesItsAddressesFromTheDeploymentSettings) {
  StartDesktop();
  DeploymentSettings::Get().privacyUrl = "https://example.org/privacy";
  DeploymentSettings::Get().tosUrl = "https://example.org/tos";
  DeploymentSettings::Get().eulaUrl = "https://example.org/eula";
  EXPECT_EQ(Policy::GetPrivacyUrl(), "https://example.org/privacy");
  EXPECT_EQ(Policy::GetTosUrl(), "https://example.org/tos");
  EXPECT_EQ(Policy::GetEulaUrl(), "https://example.org/eula");
  EXPECT_FALSE(Policy::IsReady()) << "no window in this run";
  std::string error;
  Policy::S().Error.Subscribe([&](const std::string& data) { error = data; });
  Policy::ShowPolicyContent();
  EXPECT_FALSE(error.empty()) << "nothing to show it in";
  EXPECT_FALSE(Policy::IsRegisterPolicyRequired());
}

}  // namespace
