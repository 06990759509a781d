#include <httplib.h>

#include <mutex>

#include <nlohmann/json.hpp>

#include "config/GCCStaticData.h"
#include "config/GCCconfigsHandler.h"
#include "config/LumoParseJsonConfig.h"
#include "engine/Device.h"
#include "engine/PrefStore.h"
#include "engine/SceneObject.h"
#include "tests/harness/ConfigFiles.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/LoopbackServer.h"

using namespace engine;
using nlohmann::json;

namespace {

class RemoteConfigTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server.Routes().Post("/api/v1/get-config", [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(mutex);
      body = req.body;
      contentType = req.get_header_value("Content-Type");
      if (answer == "hang") {
        lock.unlock();
        return server.Hang();
      }
      res.status = status;
      res.set_content(answer, "application/json");
    });
    server.Start();
    app = testing_support::DefaultAppConfig(server.Url());
  }

  // Starts the parser and the handler and runs frames until the configuration is applied.
  void Run() {
    testing_support::WriteConfigFiles(Temp(), app, testing_support::DefaultStorageConfig());
    SceneObject::Create("LumoConfigsParser")->AddComponent<LumoConfigsParser::LumoParseJsonConfig>();
    SceneObject::Create("GameControlCenter")->AddComponent<GCCconfigsHandler>();
    ASSERT_TRUE(StepUntil([] { return GCCconfigsHandler::S().EndInit.IsOpen(); }, 10));
  }
  std::string ChosenVersion() { return GCCconfigsHandler::jsonNode()["balance"]["version"].get<std::string>(); }
  // A copy of a member the server thread shares.
  std::string Shared(const std::string& member) {
    std::lock_guard lock(mutex);
    return member;
  }
  // What the server answers from now on.
  void Answer(std::string text, int httpStatus = 200) {
    std::lock_guard lock(mutex);
    answer = std::move(text);
    status = httpStatus;
  }

  json app;
  std::mutex mutex;  // guards what the server thread shares: the answer and the request seen
  std::string answer = testing_support::ServiceDocument("served").dump();
  int status = 200;
  std::string body, contentType;
  // NOTE: last, so that it stops and joins its thread before the members it reads are destroyed.
  testing_support::LoopbackServer server;
};

TEST_F(RemoteConfigTest, TheAnswerIsCheckedStoredAndAnnounced) {
  int ready = 0;
  GCCconfigsHandler::isInitPlugin([&] { ++ready; });
  Run();
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(ChosenVersion(), "served");
  EXPECT_EQ(json::parse(PrefStore::GetString("default_storage_config")), json::parse(Shared(answer)));
  EXPECT_TRUE(Logs().Contains("<color=green><b>Request result: Success</b></color>"));
  EXPECT_TRUE(Logs().Contains("Получение конфигураций с сервера завершено успешно"));
  const std::string uid = PrefStore::GetString("uniqueID");
  EXPECT_EQ(Shared(body), "{\"mode\": \"live\",\"uid\": \"" + uid +
                        "\", \"configs\":[{\"provider\":\"lumo_behaviour\"},{\"provider\":\"balance\"}]}");
  EXPECT_EQ(Shared(contentType), "application/json");
  int late = 0;
  GCCconfigsHandler::isInitPlugin([&] { ++late; });
  EXPECT_EQ(late, 1);
}

TEST_F(RemoteConfigTest, OtherBuildTypesAskInTestMode) {
  app["build_params"]["build_type"] = "Release";
  Run();
  EXPECT_NE(Shared(body).find("{\"mode\": \"test\","), std::string::npos);
}

TEST_F(RemoteConfigTest, FlawedAnswersFallBackToTheStoredThenTheShippedCopy) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const std::vector<Case> cases = {
      {"500", [&] { Answer(testing_support::ServiceDocument("served").dump(), 500); }},
      {"not JSON", [&] { Answer("<html>oops</html>"); }},
      {"a requested section with an error", [&] {
         json doc = testing_support::ServiceDocument("served");
         doc["balance"]["error"] = "quota";
         Answer(doc.dump());
       }},
      {"no answer in time", [&] {
         app["deployment"]["config_request_timeout"] = 0.3;
         Answer("hang");
       }},
      {"nested too deep", [&] {
         json doc = testing_support::ServiceDocument("served");
         Answer(doc.dump().insert(1, "\"deep\":" + std::string(300000, '[') + std::string(300000, ']') + ","));
       }},
      {"refused", [&] { app["acs"]["main_acs_domain"] = "http://127.0.0.1:" + std::to_string(testing_support::UnusedPort()); }},
  };
  for (const Case& c : cases) {
    for (const bool stored : {false, true}) {
      Restart();
      app = testing_support::DefaultAppConfig(server.Url());
      Answer(testing_support::ServiceDocument("served").dump());
      PrefStore::DeleteAll();
      PrefStore::SetString("vers_app", Device::AppVersion());  // not a first run of this version
      if (stored) PrefStore::SetString("default_storage_config", testing_support::ServiceDocument("stored").dump());
      c.spoil();
      Logs().Clear();
      Run();
      EXPECT_EQ(ChosenVersion(), stored ? "stored" : "shipped") << c.what;
      EXPECT_TRUE(Logs().Contains(LogLevel::Error, stored ? "конфигурации взяты из PrefStore"
                                                          : "конфигурации взяты из default_storage_config"))
          << c.what;
      EXPECT_EQ(GCCconfigsHandler::S().balancer_config, "error") << c.what;
    }
  }
}

TEST_F(RemoteConfigTest, AnErrorInASectionThatWasNotRequestedIsAccepted) {
  json doc = testing_support::ServiceDocument("served");
  doc["offers"] = {{"error", "not asked for"}, {"version", "x"}, {"config", json::object()}};
  Answer(doc.dump());
  Run();
  EXPECT_EQ(ChosenVersion(), "served");
}

TEST_F(RemoteConfigTest, ANewVersionDropsTheStoredCopyBeforeAsking) {
  PrefStore::SetString("vers_app", "0.0.0-older");
  PrefStore::SetString("default_storage_config", testing_support::ServiceDocument("stored").dump());
  Answer(testing_support::ServiceDocument("served").dump(), 500);
  Run();
  EXPECT_EQ(ChosenVersion(), "shipped");
  EXPECT_EQ(PrefStore::GetString("vers_app"), Device::AppVersion());
}

TEST_F(RemoteConfigTest, AnEmptyDeploymentAddressAsksNoServiceAndTheShippedCopyServes) {
  app["deployment"]["config_service"] = "";
  Run();
  EXPECT_EQ(ChosenVersion(), "shipped");
  EXPECT_TRUE(Shared(body).empty()) << "nothing was sent";
  EXPECT_TRUE(Logs().Contains(LogLevel::Info, "no configuration service is set"));
  EXPECT_FALSE(Logs().Contains(LogLevel::Error, "завершено с ошибкой")) << "no fetch, so no failed fetch";
  Restart();
  app["deployment"]["config_service"] = server.Url();  // the deployment's address wins over the file's
  app["acs"]["main_acs_domain"] = "http://127.0.0.1:9";
  Run();
  EXPECT_EQ(ChosenVersion(), "served");
}

TEST_F(RemoteConfigTest, AStoredCopyThatIsNoDocumentGivesWayToTheShippedOne) {
  PrefStore::SetString("vers_app", Device::AppVersion());
  PrefStore::SetString("default_storage_config", "{\"balance\":" + std::string(300000, '[') + std::string(300000, ']') + "}");
  Answer("", 500);
  Run();
  EXPECT_EQ(ChosenVersion(), "shipped");
  EXPECT_EQ(GCCconfigsHandler::GetParamToString("balance", "Version"), "\"\\\"shipped\\\"\"");
}

TEST_F(RemoteConfigTest, Getters) {
  json doc = testing_support::ServiceDocument("served");
  doc["balance"]["config"]["Huge"] = 1e10;
  doc["balance"]["config"]["Negative"] = -2147483648.0;
  doc["balance"]["config"]["Wide"] = 1e300;
  Answer(doc.dump());
  Run();
  EXPECT_EQ(GCCconfigsHandler::GetParamToString("balance", "Version"), "\"served\"");
  EXPECT_EQ(GCCconfigsHandler::GetParamToInt("balance", "Count"), 3);
  EXPECT_EQ(GCCconfigsHandler::GetParamToInt("balance", "Huge"), 0) << "out of range reads as missing";
  EXPECT_EQ(GCCconfigsHandler::GetParamToInt("balance", "Negative"), -2147483647 - 1);
  EXPECT_EQ(GCCconfigsHandler::GetParamFloat("balance", "Wide"), 0.0f);
  EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "\"Huge\" is not a number in range"));
  EXPECT_EQ(GCCconfigsHandler::GetParamToString("balance", "Absent"), "error");
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Не найден \"Absent\" параметр"));
  EXPECT_EQ(GCCconfigsHandler::GetParamJSONArray("balance", "Absent"), json::array());
  EXPECT_FALSE(GCCconfigsHandler::GetParamBool("balance", "Absent"));
}

TEST_F(RemoteConfigTest, TheDocumentsTextsAreCleanedAndCutWhereTheyAreRead) {
  json doc = testing_support::ServiceDocument("served");
  doc["balance"]["config"]["Region"] = std::string(3'000'000, 'r');
  doc["balance"]["config"]["Title\x1b[2J"] = "\x1b[31mred\x1b]2;title\x07";
  Answer(doc.dump());
  Run();
  const json& config = GCCconfigsHandler::jsonNode()["balance"]["config"];
  EXPECT_EQ(config["Region"].get<std::string>().size(), 10000u);
  EXPECT_EQ(config["Title[2J"], "[31mred]2;title");
  EXPECT_EQ(GCCconfigsHandler::GetParamToInt("balance", "Region"), 0);
  for (const LogEntry& entry : Logs().Entries()) EXPECT_LT(entry.text.size(), 3000u);
}

TEST_F(RemoteConfigTest, ACallbackThatThrowsDoesNotStopTheOthers) {
  int after = 0;
  GCCconfigsHandler::isInitPlugin([] { throw std::runtime_error("callback failed"); });
  GCCconfigsHandler::isInitPlugin([&] { ++after; });
  Run();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(Logs().Contains(LogLevel::Exception, "callback failed"));
}

TEST_F(RemoteConfigTest, TheUniqueIdIsStableAcrossRuns) {
  const std::string first = GCCStaticData::GetUniqueID();
  EXPECT_EQ(GCCStaticData::GetUniqueID(), first);
  Restart();
  EXPECT_EQ(GCCStaticData::GetUniqueID(), first);
  // A damaged id would be written into the request as it stands: a new one is made.
  PrefStore::SetString("uniqueID", "x\", \"mode\": \"test");
  const std::string made = GCCStaticData::GetUniqueID();
  EXPECT_EQ(made.find('"'), std::string::npos);
  EXPECT_EQ(GCCStaticData::GetUniqueID(), made);
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "the stored value of \"uniqueID\" is damaged"));
}

}  // namespace
