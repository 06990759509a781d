#include <httplib.h>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "services/reachability/ButtonInternetCheck.h"
#include "services/reachability/Internet.h"
#include "services/reachability/InternetChecker.h"
#include "services/reachability/NativeBridge.h"
#include "services/reachability/AlertView.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/LoopbackServer.h"
#include "tests/harness/RecordingPlugin.h"

using namespace engine;
using namespace LumoNetworkReachability;

namespace {

class ReachabilityTest : public testing_support::EngineTest {};

TEST_F(ReachabilityTest, TheServiceActivatesThePluginOnceAndASecondCopyGoes) {
  auto plugin = testing_support::RecordingPlugin::Install(AndroidBridge::PLUGIN_CLASS);
  NativeBridge::Use(std::make_unique<AndroidBridge>());
  SceneObject::Create("first")->AddComponent<Internet>();
  Ref<SceneObject> second(SceneObject::Create("second"));
  second->AddComponent<Internet>();
  Step();
  EXPECT_FALSE(second);
  ASSERT_EQ(plugin->Calls().size(), 1u);
  EXPECT_EQ(plugin->Calls()[0].method, "setDelegateHandler");
  EXPECT_EQ(Internet::S().Instance->Owner().Name(), "LumoNetworkReachability");
  Internet::StartInternetChecking("https://example.org/check", 30);
  const auto& call = plugin->Calls().back();
  EXPECT_EQ(call.method, "startInternetChecking");
  EXPECT_EQ(std::get<std::string>(call.arguments[0]), "https://example.org/check");
  EXPECT_EQ(std::get<std::int32_t>(call.arguments[1]), 30);
}

TEST_F(ReachabilityTest, PluginMessagesBecomeEvents) {
  auto plugin = testing_support::RecordingPlugin::Install(AndroidBridge::PLUGIN_CLASS);
  NativeBridge::Use(std::make_unique<AndroidBridge>());
  SceneObject::Create("internet")->AddComponent<Internet>();
  std::vector<std::string> got;
  Internet::S().ConnectionSucceeded.Subscribe([&] { got.push_back("succeeded"); });
  Internet::S().ConnectionStateChanged.Subscribe([&](const std::string& text) { got.push_back("changed " + text); });
  Internet::S().ConnectionNotEstablished.Subscribe([&](const std::string& text) { got.push_back("not " + text); });
  auto callbacks = plugin->Callbacks();
  ASSERT_EQ(callbacks.size(), 1u);
  callbacks[0]->OnMessage("connectionStateChanged", "Wi-Fi: on");
  callbacks[0]->OnMessage("ConnectionSucceeded", "");  // names are exact
  callbacks[0]->OnMessage("connectionSucceeded", "");
  callbacks[0]->OnMessage("connectionNotEstablished", "no route");
  EXPECT_EQ(got, (std::vector<std::string>{"changed Wi-Fi: on", "succeeded", "not no route"}));
}

TEST_F(ReachabilityTest, DiagnosticLinesOnlyInDebugMode) {
  NativeBridge::SetDebugMode(false);
  Internet::CheckInternetAccess();
  EXPECT_FALSE(Logs().Contains("Call Mock."));
  EXPECT_TRUE(Logs().Contains("Set Debug Mode: <color=red>False</color>"));
  NativeBridge::SetDebugMode(true);
  Internet::CheckInternetAccess();
  Internet::CheckInternetAccess("https://example.org");
  EXPECT_TRUE(Logs().Contains("Call Mock. Internet access check"));
  EXPECT_TRUE(Logs().Contains("Call Mock. Internet access check: https://example.org"));
}

TEST_F(ReachabilityTest, RequestsAnswerOnceWithTheMatchingCallback) {
  InternetChecker::SetReachabilityProbe([] { return false; });
  std::vector<std::string> calls;
  InternetChecker::Check([&] { calls.push_back("success"); }, [&] { calls.push_back("fail"); });
  InternetChecker::Check([&] { calls.push_back("success"); }, nullptr);
  InternetChecker::SetReachabilityProbe([] { return true; });
  InternetChecker::Check([&] { calls.push_back("success"); }, [&] { calls.push_back("fail"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"fail", "success"}));
}

TEST_F(ReachabilityTest, TheCheckPage) {
  testing_support::LoopbackServer server;
  server.Routes().Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  server.Routes().Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
  server.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("not here", "text/plain");
  });
  server.Routes().Get("/gateway", [](const httplib::Request&, httplib::Response& res) {
    res.status = 502;
    res.set_content("bad gateway", "text/plain");
  });
  server.Start();
  const std::pair<std::string, bool> cases[] = {
      {server.Url("/ok"), true}, {server.Url("/empty"), false}, {server.Url("/missing"), true},
      {server.Url("/gateway"), false}, {"http://127.0.0.1:" + std::to_string(testing_support::UnusedPort()), false}};
  for (const auto& [page, available] : cases) {
    InternetChecker* checker = InternetChecker::Instance();
    std::string answer;
    checker->url = page;
    checker->OnSuccess = [&] { answer = "available"; };
    checker->OnFail = [&] { answer = "not available"; };
    checker->CheckInternetConnection();
    EXPECT_TRUE(StepUntil([&] { return !answer.empty(); }));
    EXPECT_EQ(answer, available ? "available" : "not available") << page;
  }
}

TEST_F(ReachabilityTest, TheAlertStaysTwoSecondsAfterTheLastPress) {
  InternetChecker::SetReachabilityProbe([] { return false; });
  SceneObject* window = SceneObject::Create("window");
  window->SetActive(false);
  SceneObject* alertObject = SceneObject::Create("alert");
  alertObject->SetActive(false);
  alertObject->AddComponent<AlertView>()->callAlertView = window;
  alertObject->SetActive(true);
  SceneObject* buttonObject = SceneObject::Create("button");
  auto* button = buttonObject->AddComponent<Button>();
  buttonObject->AddComponent<ButtonInternetCheck>();
  button->onClick.Raise();
  EXPECT_TRUE(window->ActiveSelf());
  Time::SetScale(0);  // real time: the game clock does not matter
  Step(60, 0.02);     // 1.2 s
  button->onClick.Raise();
  Step(80, 0.02);  // 1.6 s after the second press: still open
  EXPECT_TRUE(window->ActiveSelf());
  Step(25, 0.02);
  EXPECT_FALSE(window->ActiveSelf());
}

}  // namespace
