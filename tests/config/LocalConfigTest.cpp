#include <cstdlib>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "config/DeploymentSettings.h"
#include "config/LumoParseJsonConfig.h"
#include "engine/Application.h"
#include "engine/PrefStore.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tests/harness/ConfigFiles.h"
#include "tests/harness/EngineTest.h"

using namespace engine;
using LumoConfigsParser::LumoParseJsonConfig;
using nlohmann::json;

namespace {

class LocalConfigTest : public testing_support::EngineTest {
 protected:
  void Parse(const json& app, const json& storage = testing_support::DefaultStorageConfig()) {
    testing_support::WriteConfigFiles(Temp(), app, storage);
    SceneObject::Create("LumoConfigsParser")->AddComponent<LumoParseJsonConfig>();
    Step();
  }
  json app = testing_support::DefaultAppConfig("http://127.0.0.1:1");
};

TEST_F(LocalConfigTest, ReadsTheValuesAndAnnouncesTheEnd) {
  int before = 0;
  LumoParseJsonConfig::isParseEnd([&] { ++before; });
  app["acs"]["options"].push_back({{"provider", "offers"}});
  Parse(app);
  EXPECT_EQ(before, 1);
  const LumoAppParamsInside& params = LumoAppParamsInside::Get();
  EXPECT_EQ(params.main_acs_domain, "http://127.0.0.1:1");
  EXPECT_EQ(params.build_type, "release");
  EXPECT_EQ(params.availableLanguages, (std::vector<std::string>{"EN", "RU"}));
  EXPECT_TRUE(params._loaded);
  EXPECT_EQ(params.options.provider,
            R"([{"provider":"lumo_behaviour"},{"provider":"balance"},{"provider":"offers"}])");
  EXPECT_EQ(LumoParseJsonConfig::S().listProvider, (std::vector<std::string>{"lumo_behaviour", "balance", "offers"}));
  EXPECT_NE(LumoParseJsonConfig::S().default_storage_config.find("lumo_behaviour"), std::string::npos);
  int after = 0;
  LumoParseJsonConfig::isParseEnd([&] { ++after; });
  EXPECT_EQ(after, 1) << "runs at once once parsing has ended";
  EXPECT_EQ(LumoAppParams().innerID, "test");
  EXPECT_FALSE(LumoParseJsonConfig::S().DebugMode) << "no stored document on a first run";
  EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(LocalConfigTest, FaultyFilesEndTheApplicationWithTheirMessage) {
  struct Case {
    std::function<void(json&, json&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {[](json& a, json&) { a["acs"].erase("main_acs_domain"); }, "In file app_config.json, key missing main_acs_domain"},
      {[](json& a, json&) { a["acs"]["main_acs_domain"] = ""; }, "In file app_config.json, key main_acs_domain empty"},
      {[](json& a, json&) { a["acs"]["reserve_acs_domain"] = nullptr; },
       "In file app_config.json, key missing reserve_acs_domain"},
      {[](json& a, json&) { a["build_params"].erase("build_type"); }, "In file app_config.json, key missingbuild_type"},
      {[](json& a, json&) { a["build_params"]["inner_id"] = ""; }, "In file app_config.json, key inner_id empty!"},
      {[](json& a, json&) { a["build_params"]["available_languages"] = "EN"; },
       "In file app_config.json, key missing available_languages"},
      {[](json& a, json&) { a = json::array(); }, "In file app_config.json, key missing main_acs_domain"},
      {[](json&, json& d) { d.erase("lumo_behaviour"); },
       "In file default_storage_config.json, key missing 'lumo_behaviour'"},
      {[](json&, json& d) { d["lumo_behaviour"] = ""; }, "In file app_config.json, key lumo_behaviour empty"},
  };
  for (const Case& c : cases) {
    Restart();
    json a = app, d = testing_support::DefaultStorageConfig();
    c.spoil(a, d);
    Logs().Clear();
    Parse(a, d);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, c.message)) << c.message;
    EXPECT_TRUE(Application::IsQuitRequested()) << c.message;
    EXPECT_EQ(Application::ExitCode(), 1);
    EXPECT_FALSE(PrefStore::HasKey("default_storage_config"));
  }
}

TEST_F(LocalConfigTest, MissingFilesEndTheApplication) {
  testing_support::WriteConfigFiles(Temp(), app, testing_support::DefaultStorageConfig());
  std::filesystem::remove(StreamingDir() / "app_config.json");
  SceneObject::Create("p")->AddComponent<LumoParseJsonConfig>();
  Step();
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Отсутствует файл app_config.json"));
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_FALSE(LumoParseJsonConfig::S().Init.IsOpen());
}

TEST_F(LocalConfigTest, ASecondParserDestroysItselfAndKeepsTheValues) {
  Parse(app);
  json other = app;
  other["acs"]["main_acs_domain"] = "http://elsewhere";
  testing_support::WriteConfigFiles(Temp(), other, testing_support::DefaultStorageConfig());
  Ref<SceneObject> second(SceneObject::Create("second"));
  second->AddComponent<LumoParseJsonConfig>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(LumoAppParamsInside::Get().main_acs_domain, "http://127.0.0.1:1");
}

TEST_F(LocalConfigTest, DebugFlagComesFromTheStoredDocument) {
  json stored = testing_support::DefaultStorageConfig();
  stored["lumo_behaviour"]["config"]["debug_mode"]["LumoConfigsParser"] = true;
  PrefStore::SetString("default_storage_config", stored.dump());
  Parse(app);
  EXPECT_TRUE(LumoParseJsonConfig::S().DebugMode);
  EXPECT_TRUE(Logs().Contains("Main ACS Domain: http://127.0.0.1:1"));
  EXPECT_TRUE(Logs().Contains("Available Languages[1]: RU"));
}

}  // namespace

namespace {

// Time-outs from the file and the environment: not a positive number keeps the default, the
// rest is kept within the range.
TEST(DeploymentSettingsTest, TimeOutsAreRefusedOrClamped) {
  engine::LogCapture logs;
  engine::Log::SetQuiet(true);
  struct Case {
    json file;
    const char* environment;  // nullptr: not set
    double expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {7, nullptr, 7},       {0, nullptr, 10},      {-3, nullptr, 10},    {"5", nullptr, 10},
      {1e300, nullptr, 120}, {0.01, nullptr, 0.5},  {inf, nullptr, 120},  {7, "3", 3},
      {7, "inf", 120},       {7, "1e300", 120},     {7, "nan", 7},        {7, "0", 7},
      {7, "-1", 7},          {7, "soon", 7},
  };
  for (const Case& c : cases) {
    if (c.environment)
      setenv(DeploymentSettings::CONFIG_TIMEOUT_VARIABLE, c.environment, 1);
    else
      unsetenv(DeploymentSettings::CONFIG_TIMEOUT_VARIABLE);
    DeploymentSettings settings;
    settings.Read({{"deployment", {{"config_request_timeout", c.file}, {"content_request_timeout", c.file}}}});
    EXPECT_EQ(settings.configRequestTimeout, c.expected) << c.file << " " << (c.environment ? c.environment : "");
    if (!c.environment) {
      EXPECT_EQ(settings.contentRequestTimeout, c.expected == 10 ? 30 : c.expected) << c.file;
    }
  }
  unsetenv(DeploymentSettings::CONFIG_TIMEOUT_VARIABLE);
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "app_config.json deployment.config_request_timeout is not a positive"));
}

}  // namespace
