#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "config/DeploymentSettings.h"
#include "content/ServerInfoController.h"
#include "engine/Http.h"
#include "engine/PrefStore.h"
#include "engine/SceneObject.h"
#include "localization/Localizator.h"
#include "services/reachability/InternetChecker.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/LoopbackServer.h"

using namespace engine;
using namespace ServerControl;
using nlohmann::json;

namespace {

std::string List(std::vector<json> items) { return json{{"items", items}}.dump(); }
json Item(const std::string& id, json name, json description = "", const std::string& category = "5fb39fc287760fde635ab186") {
  return {{"default_name", id}, {"name", name}, {"description", description}, {"category", category},
          {"", {{"lat", "48.5"}, {"lon", 2.25}}}};
}

class CatalogueTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server.Routes().Get("/api/v1/geo-objects", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      requested.push_back(req.path + "?" + "locale=" + req.get_param_value("locale") + "&limit=" + req.get_param_value("limit"));
      const std::string locale = req.get_param_value("locale");
      if (!answers.contains(locale)) {
        res.status = 500;
        return;
      }
      if (answers[locale] == "hang") {
        for (int i = 0; i < 200 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return;
      }
      res.set_content(answers[locale], "application/json");
    });
    server.Start();
    Temp().Write("Resources/Languages.txt", "EN\nDE\nJA\n");
    for (const char* code : {"EN", "DE", "JA"}) Temp().Write(std::string("Resources/Languages/") + code + ".txt", "a: b\n");
    Temp().Write("Resources/DefaultObjectsInfo/EN.json",
                 List({Item("France", "France", "Capital: Paris@Shipped"), Item("Japan", "Japan", "Capital: Tokyo")}));
    Temp().Write("Resources/DefaultObjectsInfo/DE.json", List({Item("France", "Frankreich", ""), Item("Japan", nullptr)}));
  }
  ServerInfoController* Start(const char* language, bool online = true, std::function<void()> tweak = nullptr) {
    Device::Configure(DataDir(), language);
    DeploymentSettings::Get().contentServerTest = server.Url();
    if (tweak) tweak();
    InternetChecker::SetReachabilityProbe([online] { return online; });
    SceneObject::Create("Localizator")->AddComponent<LocalizeSpace::Localizator>();
    auto* catalogue = SceneObject::Create("Catalogue")->AddComponent<ServerInfoController>();
    catalogue->OnObjectListSetted.Subscribe([this] { ++publications; });
    Step();
    return catalogue;
  }
  std::string NameOf(const ServerInfoController& c, const std::string& id) {
    const ServerInfoObject* record = c.ObjectsInfoList().Find(id);
    return record && record->name() ? *record->name() : "<none>";
  }
  std::string DescriptionOf(const ServerInfoController& c, const std::string& id) {
    const ServerInfoObject* record = c.ObjectsInfoList().Find(id);
    return record && record->description() ? *record->description() : "<none>";
  }

  void TearDown() override {
    stopping = true;
    EngineTest::TearDown();
  }

  std::atomic<bool> stopping = false;
  testing_support::LoopbackServer server;
  std::mutex mutex;
  std::map<std::string, std::string> answers;
  std::vector<std::string> requested;
  int publications = 0;
};

TEST_F(CatalogueTest, EnglishOfflineOnAFirstRunPublishesTheShippedListOnce) {
  ServerInfoController* catalogue = Start("English", false);
  Step(5);
  EXPECT_EQ(publications, 1);
  EXPECT_TRUE(catalogue->ObjectListSetted());
  EXPECT_EQ(NameOf(*catalogue, "France"), "France");
  EXPECT_FLOAT_EQ(catalogue->ObjectsInfoList().Find("France")->coordinates.first, 48.5f) << "numbers as strings";
}

TEST_F(CatalogueTest, GermanCacheThenServerEachMergedWithEnglish) {
  PrefStore::SetString("LocalObjectsInfo_DE", List({Item("France", "Frankreich (gespeichert)", ""), Item("Japan", nullptr)}));
  answers["DE"] = List({Item("France", "Frankreich", "Hauptstadt: Paris"), Item("Japan", "", "")});
  answers["EN"] = List({Item("France", "France", "Capital: Paris@Server"), Item("Japan", "Japan", "Capital: Tokyo")});
  ServerInfoController* catalogue = Start("German");
  EXPECT_EQ(NameOf(*catalogue, "France"), "Frankreich (gespeichert)");
  EXPECT_EQ(DescriptionOf(*catalogue, "France"), "Capital: Paris@Shipped") << "the cache's empty text takes the shipped English";
  EXPECT_EQ(NameOf(*catalogue, "Japan"), "Japan") << "a null name takes the English one";
  ASSERT_TRUE(StepUntil([&] { return publications == 2; }));
  EXPECT_EQ(NameOf(*catalogue, "France"), "Frankreich");
  EXPECT_EQ(DescriptionOf(*catalogue, "Japan"), "Capital: Tokyo") << "merged with the server's English";
  EXPECT_EQ(requested, (std::vector<std::string>{"/api/v1/geo-objects?locale=DE&limit=400",
                                                 "/api/v1/geo-objects?locale=EN&limit=400"}));
  EXPECT_EQ(PrefStore::GetString("LocalObjectsInfo_EN"), answers["EN"]) << "the English answer refreshes its key too";
}

TEST_F(CatalogueTest, JapaneseSpacingOnlyOnFreshAnswers) {
  PrefStore::SetString("LocalObjectsInfo_JA", List({Item("Japan", "日本", "首都：東京。人口")}));
  answers["JA"] = List({Item("Japan", "日本", "首都：東京。人口")});
  answers["EN"] = List({Item("Japan", "Japan", "Capital: Tokyo")});
  ServerInfoController* catalogue = Start("Japanese");
  EXPECT_EQ(DescriptionOf(*catalogue, "Japan"), "首都：東京。人口");
  ASSERT_TRUE(StepUntil([&] { return publications == 2; }));
  EXPECT_EQ(DescriptionOf(*catalogue, "Japan"), "首都： 東京。 人口");
  EXPECT_EQ(PrefStore::GetString("LocalObjectsInfo_JA"), answers["JA"]) << "stored as received";
}

TEST_F(CatalogueTest, BadListsAreRejectedWholeAndTheLastListStays) {
  answers["EN"] = List({Item("France", "Twice"), Item("France", "Again")});
  ServerInfoController* catalogue = Start("English");
  EXPECT_TRUE(StepUntil([&] { return Logs().Contains(LogLevel::Error, "two items share the default_name \"France\""); }));
  EXPECT_EQ(publications, 1);
  EXPECT_EQ(NameOf(*catalogue, "France"), "France");
}

TEST_F(CatalogueTest, ABrokenCacheIsDroppedForEveryLanguageAndTheServerStillAsked) {
  PrefStore::SetString("LocalObjectsInfo_DE", "not json");
  PrefStore::SetString("LocalObjectsInfo_JA", List({Item("Japan", "日本")}));
  answers["DE"] = List({Item("France", "Frankreich")});
  answers["EN"] = List({Item("France", "France")});
  ServerInfoController* catalogue = Start("German");
  EXPECT_EQ(publications, 0);
  EXPECT_FALSE(PrefStore::HasKey("LocalObjectsInfo_JA"));
  ASSERT_TRUE(StepUntil([&] { return publications == 1; }));
  EXPECT_EQ(NameOf(*catalogue, "France"), "Frankreich");
}

TEST_F(CatalogueTest, ServerFailuresAreSilent) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const std::vector<Case> cases = {
      {"500", [] {}},  // nothing to answer with: the server says 500
      {"an empty answer", [this] { answers["DE"] = ""; }},
      {"refused", [] { DeploymentSettings::Get().contentServerTest = "http://127.0.0.1:" + std::to_string(testing_support::UnusedPort()); }},
      {"no answer in time", [this] { answers["DE"] = "hang"; DeploymentSettings::Get().contentRequestTimeout = 0.3; }},
  };
  for (const Case& c : cases) {
    Restart();
    answers.clear();
    publications = 0;
    ServerInfoController* catalogue = Start("German", true, c.spoil);
    EXPECT_TRUE(StepUntil([&] { return Http::ActiveCount() == 0; })) << c.what;
    Step(3);
    EXPECT_EQ(publications, 1) << c.what << ": the local list stays";
    EXPECT_EQ(NameOf(*catalogue, "France"), "Frankreich") << c.what;
    EXPECT_FALSE(PrefStore::HasKey("LocalObjectsInfo_DE")) << c.what << ": only non-empty answers are stored";
  }
  ServerInfoController* catalogue = ServerInfoController::Instance();
  EXPECT_EQ(catalogue->ListUrl("RU").substr(catalogue->ListUrl("RU").find("api/")), "api/v1/geo-objects?locale=RU&limit=400");
}

TEST(ListFormatTest, Rejections) {
  EXPECT_THROW(ParseObjectsList("{"), std::invalid_argument);
  EXPECT_THROW(ParseObjectsList(List({json{{"name", "no id"}}})), std::invalid_argument);
  EXPECT_THROW(ParseObjectsList(List({Item("A", "a"), Item("A", "b")})), std::invalid_argument);
  EXPECT_TRUE(ParseObjectsList("{\"other\": 1}").empty());
  const auto list = ParseObjectsList(List({Item("A", nullptr), Item("B", "b")}));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FALSE(list.Find("A")->name().has_value()) << "a JSON null name is absent";
  EXPECT_EQ(list.begin()->defaultName, "A") << "in item order";
}

}  // namespace

namespace {

// The lists that ship: every offered language parses, names every object, and in its own words.
TEST(ShippedListsTest, EveryLanguageHasEveryObject) {
  const std::filesystem::path folder = std::filesystem::path(TERRELLA_ASSETS_DIR) / "Resources/DefaultObjectsInfo";
  auto read = [&](const std::string& code) {
    std::ifstream in(folder / (code + ".json"));
    return ParseObjectsList(std::string((std::istreambuf_iterator<char>(in)), {}));
  };
  const ObjectsDictionary english = read("EN");
  ASSERT_GT(english.size(), 240u);
  for (const char* code : {"RU", "DE", "FR", "IT", "ES", "PT", "TR", "CN", "JA", "KO", "DA", "PL", "NB", "AR"}) {
    const ObjectsDictionary list = read(code);
    EXPECT_EQ(list.size(), english.size()) << code;
    int translated = 0;
    for (const ServerInfoObject& record : english) {
      const ServerInfoObject* own = list.Find(record.defaultName);
      ASSERT_NE(own, nullptr) << code << " " << record.defaultName;
      translated += own->name() != record.name();
    }
    EXPECT_GT(translated, static_cast<int>(english.size()) / 3) << code << " names are in the language";
  }
  const ServerInfoObject* france = english.Find("France");
  ASSERT_NE(france, nullptr);
  EXPECT_EQ(france->categoryId, "5fb39fc287760fde635ab186");
  EXPECT_NE(france->description()->find("Capital: Paris"), std::string::npos);
}

}  // namespace
