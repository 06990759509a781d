#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "config/GCCconfigsHandler.h"
#include "config/LumoParseJsonConfig.h"
#include "engine/NativePlugins.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "localization/Localizator.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/DesktopAnalyticsPlugin.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/EventManager.h"
#include "services/analytics/LogEventWithDataWhenEnabled.h"
#include "services/analytics/NativeBridge.h"
#include "services/analytics/PluginBridge.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/RecordingPlugin.h"

using namespace engine;
using namespace AnalyticsManager;

namespace {

class AnalyticsTest : public testing_support::EngineTest {
 protected:
  // The Android bridge over a recorder installed as its plug-in class.
  void UseAndroid() {
    plugin = testing_support::RecordingPlugin::Install(AndroidBridge::PLUGIN_CLASS);
    NativeBridge::Use(std::make_unique<AndroidBridge>());
  }
  std::vector<std::string> Methods() {
    std::vector<std::string> methods;
    for (const auto& call : plugin->Calls()) methods.push_back(call.method);
    return methods;
  }
  const std::map<std::string, std::string>& LastMap() {
    return std::get<std::map<std::string, std::string>>(plugin->Calls().back().arguments.back());
  }
  std::filesystem::path JournalFile() const { return DataDir() / AnalyticsJournal::FILE_NAME; }

  std::shared_ptr<testing_support::RecordingPlugin> plugin;
};

TEST_F(AnalyticsTest, EachOperationChecksItsKeyArgument) {
  UseAndroid();
  struct Case {
    std::function<void(const std::string&)> call;
    const char* method;
    const char* error;
  };
  const Case cases[] = {
      {[](const std::string& a) { EventManager::LogEvent(a); }, "logEvent", "ERROR! Empty 'logEventName' at Log Event"},
      {[](const std::string& a) { EventManager::LogEventWithData(a, {{"k", "v"}}); }, "logEventWithData",
       "ERROR! Empty 'logEventName' at Log Event"},
      {[](const std::string& a) { EventManager::SetUserProperty(a, "v"); }, "setUserProperty",
       "ERROR! Empty 'property' at Set User Property"},
      {[](const std::string& a) { EventManager::SetOnceUserProperty(a, "v"); }, "setOnceUserProperty",
       "ERROR! Empty 'property' at Set Once User Property"},
      {[](const std::string& a) { EventManager::UnsetUserProperty(a); }, "unsetUserProperty",
       "ERROR! Empty 'property' at Unset User Property"},
      {[](const std::string& a) { EventManager::AddUserProperty(a, 3); }, "addUserProperty",
       "ERROR! Empty 'property' at Add User Property"},
      {[](const std::string& a) { EventManager::AppendUserProperty(a, "v"); }, "appendUserProperty",
       "ERROR! Empty 'property' at Append User Property"},
      {[](const std::string& a) { EventManager::PrependUserProperty(a, "v"); }, "prependUserProperty",
       "ERROR! Empty 'property' at Prepend User Property"},
      {[](const std::string& a) { EventManager::SetUserProperties(a); }, "setUserProperties",
       "ERROR! Empty 'properties' at Set User Properties"},
  };
  auto* manager = SceneObject::Create("AnalyticsManager")->AddComponent<EventManager>();
  int logged = 0;
  Subscription counting = manager->LogEventEvent.Connect([&] { ++logged; });
  for (const Case& c : cases) {
    const std::size_t before = plugin->Calls().size();
    EventManager::S().DebugMode = false;
    c.call("");
    EXPECT_FALSE(Logs().Contains(c.error)) << c.method << ": the error text needs debug mode";
    EventManager::S().DebugMode = true;
    c.call("");
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, c.error)) << c.method;
    EXPECT_EQ(plugin->Calls().size(), before) << c.method << ": nothing sent";
    c.call("name");
    EXPECT_EQ(plugin->Calls().back().method, c.method);
    Logs().Clear();
  }
  EventManager::ApplyUserProperties();
  EventManager::ClearUserProperties();
  EXPECT_EQ(Methods().back(), "clearUserProperties");
  EXPECT_EQ(logged, static_cast<int>(std::size(cases)) + 2) << "one local notice per forwarded operation";
}

TEST_F(AnalyticsTest, AnEventIsSentThenAnnouncedLocallyThenByName) {
  UseAndroid();
  auto* manager = SceneObject::Create("AnalyticsManager")->AddComponent<EventManager>();
  std::vector<std::string> order;
  Subscription local = manager->LogEventEvent.Connect([&] { order.push_back("logged after " + Methods().back()); });
  Subscription named = EventManager::S().EventAnalytics.Connect([&](const std::string& name) { order.push_back(name); });
  EventManager::LogEvent("start.session");
  EXPECT_EQ(order, (std::vector<std::string>{"logged after logEvent", "start.session"}));
  EXPECT_EQ(std::get<std::string>(plugin->Calls().back().arguments[0]), "start.session");
}

TEST_F(AnalyticsTest, CustomDataKeepsTheLastEightEntries) {
  UseAndroid();
  int announced = 0;
  Subscription named = EventManager::S().EventAnalytics.Connect([&](const std::string&) { ++announced; });
  const std::pair<int, int> cases[] = {{10, 2}, {8, 0}, {0, 0}};  // entries, warnings
  for (const auto& [entries, warnings] : cases) {
    EventData data;
    for (int i = 0; i < entries; ++i) data["key" + std::to_string(i)] = std::to_string(i);
    const std::size_t before = plugin->Calls().size();
    EventManager::SetCustomData(&data);
    EXPECT_EQ(Logs().Count(LogLevel::Warning), warnings) << entries;
    if (entries == 0) {
      EXPECT_EQ(plugin->Calls().size(), before) << "an empty map sends nothing";
      continue;
    }
    EXPECT_EQ(data.size(), 8u) << "the caller's map is trimmed";
    EXPECT_EQ(data.begin()->first, "key" + std::to_string(entries - 8));
    EXPECT_EQ(LastMap().size(), 8u);
    if (warnings) {
      EXPECT_TRUE(Logs().Contains("Был удален эвент: key1"));
    }
    Logs().Clear();
  }
  EventManager::SetCustomData(nullptr);
  EXPECT_EQ(announced, 0) << "custom data is not an event";
}

TEST_F(AnalyticsTest, TheConnectionStepRunsOnceEvenWithoutThePluginClass) {
  NativeBridge::Use(std::make_unique<AndroidBridge>());
  NativeBridge::SetDebugMode(true);
  EventManager::LogEvent("a");
  EventManager::LogEventWithData("b", {{"id", "Peru"}});
  EventManager::SetUserProperty("p", "v");
  auto& bridge = static_cast<AndroidBridge&>(NativeBridge::Bridge());
  EXPECT_TRUE(bridge.Activated());
  EXPECT_TRUE(bridge.EventGenerator().empty());
  EXPECT_EQ(Logs().Count(LogLevel::Exception), 1) << "the missing class is reported once";
  EXPECT_TRUE(Logs().Contains("Call Android. Log Event, Log Event Name: a"));
  EXPECT_TRUE(Logs().Contains("Call Android. Log Event With Data, Log Event Name: b, Data: data: {\"id\":\"Peru\"}"));
  EXPECT_TRUE(Logs().Contains("Call Android. Set User Property, Property: p, Value: v"));
}

TEST_F(AnalyticsTest, MockLinesCarryTheJsonDirectly) {
  NativeBridge::Use(std::make_unique<MockBridge>());
  NativeBridge::SetDebugMode(true);
  EventManager::LogEventWithData("b", {{"z", "1"}, {"a", "2"}});
  EventData custom{{"k", "v"}};
  EventManager::SetCustomData(&custom);
  EXPECT_TRUE(Logs().Contains("Call Mock. Log Event With Data, Log Event Name: b, Data: {\"z\":\"1\",\"a\":\"2\"}"))
      << "in the caller's order";
  EXPECT_TRUE(Logs().Contains("Call Mock. Set Custom Data Data: {\"k\":\"v\"}"));
}

TEST_F(AnalyticsTest, TheConfigurationReportNamesEachRequestedSection) {
  UseAndroid();
  LumoAppParamsInside::Get().options.provider = R"([{"provider":"lumo_behaviour"},{"provider":"balance"}])";
  auto& config = GCCconfigsHandler::S();
  GCCconfigsHandler::jsonNode() = nlohmann::json::parse(R"({"lumo_behaviour": {"version": "7"}, "offers": {"version": "2"},
                                              "balance": {"error": null}})");
  config.EndInit.Open();
  SceneObject::Create("AnalyticsManager")->AddComponent<EventManager>();
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> sent;
  for (const auto& call : plugin->Calls())
    sent.emplace_back(std::get<std::string>(call.arguments[0]),
                      std::get<std::map<std::string, std::string>>(call.arguments[1]));
  ASSERT_EQ(sent.size(), 2u) << "offers was not requested";
  EXPECT_EQ(sent[0].first, "gcc.inited");
  EXPECT_EQ(sent[0].second.at("version_config"), "lumo_behaviour: 7");
  EXPECT_FALSE(sent[0].second.at("time init").empty());
  EXPECT_EQ(sent[1].first, "gcc.error") << "balance has no version";
  EXPECT_FALSE(sent[1].second.at("reason error").empty());
  EXPECT_TRUE(sent[1].second.count("time init"));
}

TEST_F(AnalyticsTest, TheEventLoggerBracketsItsLifeAndReportsLanguagesAndChoices) {
  UseAndroid();
  std::vector<std::string> names;
  Subscription named = EventManager::S().EventAnalytics.Connect([&](const std::string& n) { names.push_back(n); });
  Ref<SceneObject> object(SceneObject::Create("EventLogger"));
  object->AddComponent<Analytics::EventLogger>();
  Step();
  ASSERT_TRUE(Analytics::EventLogger::Instance());
  auto* localizator = SceneObject::Create("Localizator")->AddComponent<LocalizeSpace::Localizator>();
  LocalizeSpace::Localizator::OnLanguageChanged().Raise(*localizator, LocalizeSpace::LanguageChangedArgs("DE"));
  EXPECT_EQ(LastMap(), (std::map<std::string, std::string>{{"language", "DE"}}));
  Analytics::EventLogger::Instance()->SightChosen("Eiffel Tower");
  EXPECT_EQ(LastMap(), (std::map<std::string, std::string>{{"id", "Eiffel Tower"}})) << "no parameter carried over";
  EXPECT_EQ(names.back(), "Sight_\xD1\x81hosen") << "with the Cyrillic es";
  Destroy(*object);
  Step();
  EXPECT_EQ(names.front(), "start.session");
  EXPECT_EQ(names.back(), "end.session");
  const std::size_t count = names.size();
  LocalizeSpace::Localizator::OnLanguageChanged().Raise(*localizator, LocalizeSpace::LanguageChangedArgs("FR"));
  EXPECT_EQ(names.size(), count) << "a destroyed logger no longer listens";
}

TEST_F(AnalyticsTest, AReusableComponentLeftAtItsDefaultsSendsEventWithKeyAndValue) {
  UseAndroid();
  Ref<SceneObject> object(SceneObject::Create("popup"));
  object->AddComponent<Analytics::LogEventWithDataWhenEnabled>();
  object->SetActive(false);
  object->SetActive(true);
  ASSERT_EQ(Methods(), (std::vector<std::string>{"logEventWithData", "logEventWithData"}));
  EXPECT_EQ(std::get<std::string>(plugin->Calls().back().arguments[0]), "Event");
  EXPECT_EQ(LastMap(), (std::map<std::string, std::string>{{"key", "value"}}));
}

TEST_F(AnalyticsTest, TheDesktopPluginJournalsEveryCallUnlessSwitchedOff) {
  bool on = true;
  NativePlugins::Install(DesktopBridge::PLUGIN_CLASS,
                         std::make_shared<DesktopAnalyticsPlugin>(std::make_unique<AnalyticsJournal>(JournalFile()),
                                                                  [&] { return on; }));
  NativeBridge::Use(std::make_unique<DesktopBridge>());
  EventManager::LogEventWithData("lang.change", {{"language", "RU"}});
  EventManager::AddUserProperty("panels", 2);
  EventData custom{{"k", "v"}};
  EventManager::SetCustomData(&custom);
  on = false;
  EventManager::LogEvent("not kept");
  const auto records = AnalyticsJournal::Read(JournalFile());
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].method, "logEventWithData");
  EXPECT_EQ(records[0].name, "lang.change");
  EXPECT_EQ(records[0].data, R"({"language":"RU"})");
  EXPECT_EQ(records[1].name, "panels");
  EXPECT_EQ(records[1].data, "2");
  EXPECT_EQ(records[2].method, "setCustomData");
  EXPECT_EQ(records[2].data, R"({"k":"v"})");
  EXPECT_EQ(records[2].time.size(), std::string("2026-01-01T00:00:00.000Z").size());
}

TEST_F(AnalyticsTest, TheJournalKeepsTheLastRecordsAndSurvivesAKill) {
  {
    AnalyticsJournal journal(JournalFile(), 5);
    for (int i = 0; i < 12; ++i) journal.Append("logEvent", "event" + std::to_string(i), "");
  }
  auto records = AnalyticsJournal::Read(JournalFile());
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records.front().name, "event7");
  EXPECT_EQ(records.back().name, "event11");

  const pid_t child = fork();
  if (child == 0) {
    auto* journal = new AnalyticsJournal(JournalFile(), 5);  // never closed: the process dies
    journal->Append("logEvent", "before the kill", "");
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  records = AnalyticsJournal::Read(JournalFile());
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records.back().name, "before the kill");
}

TEST_F(AnalyticsTest, AJournalThatCannotBeWrittenSaysSoOnce) {
  const auto broken = Temp().Write("broken.sqlite", std::string(4096, 'x'));
  const auto noFolder = broken / AnalyticsJournal::FILE_NAME;  // its folder is a file
  for (const auto& file : {noFolder, broken}) {
    AnalyticsJournal journal(file);
    journal.Append("logEvent", "one", "");
    journal.Append("logEvent", "two", "");
    EXPECT_EQ(Logs().Count(LogLevel::Error), 1) << file;
    Logs().Clear();
  }
  std::ifstream kept(broken, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), std::string(4096, 'x')) << "a file that is not a journal is left alone";
}

}  // namespace
