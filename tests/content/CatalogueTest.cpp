#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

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
      const std::string locale = req.get_param_value("locale");
      std::optional<std::string> answer;
      {
        std::lock_guard lock(mutex);
        requested.push_back(req.path + "?" + "locale=" + locale + "&limit=" + req.get_param_value("limit"));
        if (answers.contains(locale)) answer = answers[locale];
      }
      if (!answer) {
        res.status = 500;
        return;
      }
      if (*answer == "hang") return server.Hang();
      res.set_content(*answer, "application/json");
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

  // What the server answers for a locale from now on; a locale without an answer gets a 500.
  void Answer(const std::string& locale, std::string text) {
    std::lock_guard lock(mutex);
    answers[locale] = std::move(text);
  }
  std::string AnswerOf(const std::string& locale) {
    std::lock_guard lock(mutex);
    return answers[locale];
  }
  void ClearAnswers() {
    std::lock_guard lock(mutex);
    answers.clear();
  }
  std::vector<std::string> Requested() {
    std::lock_guard lock(mutex);
    return requested;
  }

  int publications = 0;
  std::mutex mutex;  // guards what the server thread shares
  std::map<std::string, std::string> answers;
  std::vector<std::string> requested;
  // NOTE: last, so that it stops and joins its thread before the members it reads are destroyed.
  testing_support::LoopbackServer server;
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
  Answer("DE", List({Item("France", "Frankreich", "Hauptstadt: Paris"), Item("Japan", "", "")}));
  Answer("EN", List({Item("France", "France", "Capital: Paris@Server"), Item("Japan", "Japan", "Capital: Tokyo")}));
  ServerInfoController* catalogue = Start("German");
  EXPECT_EQ(NameOf(*catalogue, "France"), "Frankreich (gespeichert)");
  EXPECT_EQ(DescriptionOf(*catalogue, "France"), "Capital: Paris@Shipped") << "the cache's empty text takes the shipped English";
  EXPECT_EQ(NameOf(*catalogue, "Japan"), "Japan") << "a null name takes the English one";
  ASSERT_TRUE(StepUntil([&] { return publications == 2; }));
  EXPECT_EQ(NameOf(*catalogue, "France"), "Frankreich");
  EXPECT_EQ(DescriptionOf(*catalogue, "Japan"), "Capital: Tokyo") << "merged with the server's English";
  EXPECT_EQ(Requested(), (std::vector<std::string>{"/api/v1/geo-objects?locale=DE&limit=400",
                                                 "/api/v1/geo-objects?locale=EN&limit=400"}));
  EXPECT_EQ(PrefStore::GetString("LocalObjectsInfo_EN"), AnswerOf("EN")) << "the English answer refreshes its key too";
}

TEST_F(CatalogueTest, JapaneseSpacingOnlyOnFreshAnswers) {
  PrefStore::SetString("LocalObjectsInfo_JA", List({Item("Japan", "日本", "首都：東京。人口")}));
  Answer("JA", List({Item("Japan", "日本", "首都：東京。人口")}));
  Answer("EN", List({Item("Japan", "Japan", "Capital: Tokyo")}));
  ServerInfoController* catalogue = Start("Japanese");
  EXPECT_EQ(DescriptionOf(*catalogue, "Japan"), "首都：東京。人口");
  ASSERT_TRUE(StepUntil([&] { return publications == 2; }));
  EXPECT_EQ(DescriptionOf(*catalogue, "Japan"), "首都： 東京。 人口");
  EXPECT_EQ(PrefStore::GetString("LocalObjectsInfo_JA"), AnswerOf("JA")) << "stored as received";
}

TEST_F(CatalogueTest, BadListsAreRejectedWholeAndTheLastListStays) {
  Answer("EN", List({Item("France", "Twice"), Item("France", "Again")}));
  ServerInfoController* catalogue = Start("English");
  EXPECT_TRUE(StepUntil([&] { return Logs().Contains(LogLevel::Error, "two items share the default_name \"France\""); }));
  EXPECT_EQ(publications, 1);
  EXPECT_EQ(NameOf(*catalogue, "France"), "France");
}

TEST_F(CatalogueTest, ABrokenCacheIsDroppedForEveryLanguageAndTheServerStillAsked) {
  PrefStore::SetString("LocalObjectsInfo_DE", "not json");
  PrefStore::SetString("LocalObjectsInfo_JA", List({Item("Japan", "日本")}));
  Answer("DE", List({Item("France", "Frankreich")}));
  Answer("EN", List({Item("France", "France")}));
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
      {"an empty answer", [this] { Answer("DE", ""); }},
      {"refused", [] { DeploymentSettings::Get().contentServerTest = "http://127.0.0.1:" + std::to_string(testing_support::UnusedPort()); }},
      {"no answer in time", [this] { Answer("DE", "hang"); DeploymentSettings::Get().contentRequestTimeout = 0.3; }},
  };
  for (const Case& c : cases) {
    Restart();
    ClearAnswers();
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

// Parsed before anything is kept: an answer that is not a list of at least one object is a
// failed answer, which leaves the published list and the cache as they were.
TEST_F(CatalogueTest, UnusableAnswersLeaveTheListAndTheCacheAsTheyWere) {
  const std::string deep = "{\"items\":[{\"default_name\":\"France\",\"name\":" + std::string(300000, '[') +
                           std::string(300000, ']') + "}]}";
  const std::string cached = List({Item("France", "Frankreich (gespeichert)")});
  const std::string good = List({Item("France", "Frankreich")});
  const char* bodies[] = {"{}", "null", "[]", "42", "\"text\"", "{\"items\": {}}", "{\"items\": []}",
                          "<html>oops</html>"};
  std::vector<std::pair<std::string, std::string>> cases;  // the spoiled locale, its answer
  for (const char* body : bodies) cases.emplace_back("DE", body);
  cases.emplace_back("DE", List({Item("France", "Twice"), Item("France", "Again")}));
  cases.emplace_back("DE", deep);
  cases.emplace_back("EN", "{}");
  cases.emplace_back("EN", deep);
  for (const auto& [locale, body] : cases) {
    const std::string what = locale + ": " + body.substr(0, 40);
    Restart();
    PrefStore::DeleteAll();
    PrefStore::SetString("LocalObjectsInfo_DE", cached);
    PrefStore::SetString("LocalObjectsInfo_EN", List({Item("France", "France (stored)")}));
    ClearAnswers();
    Answer("DE", good);
    Answer("EN", List({Item("France", "France")}));
    Answer(locale, body);
    publications = 0;
    ServerInfoController* catalogue = Start("German");
    EXPECT_TRUE(StepUntil([&] { return Http::ActiveCount() == 0; })) << what;
    Step(3);
    EXPECT_EQ(publications, 1) << what << ": only the cached list";
    EXPECT_EQ(NameOf(*catalogue, "France"), "Frankreich (gespeichert)") << what;
    EXPECT_EQ(PrefStore::GetString("LocalObjectsInfo_" + locale), locale == "DE" ? cached : List({Item("France", "France (stored)")}))
        << what;
  }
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

TEST(ListFormatTest, NumbersOutOfRangeReadAsZero) {
  json item = Item("A", "a");
  item[""] = {{"lat", "1e300"}, {"lon", 2.5}};
  item["images"] = {{{"size", 1e10}, {"width", "nan"}, {"height", -1e12}, {"url", "u"}}, {{"size", 640}}};
  item["model"] = {{"size", "inf"}, {"url", "m"}};
  const auto list = ParseObjectsList(List({item}));
  const ServerInfoObject& record = *list.Find("A");
  EXPECT_EQ(record.coordinates, (std::pair<float, float>{0, 2.5f}));
  ASSERT_EQ(record.imageInfos.size(), 2u);
  EXPECT_EQ(record.imageInfos[0].size, 0);
  EXPECT_EQ(record.imageInfos[0].width, 0);
  EXPECT_EQ(record.imageInfos[0].height, 0);
  EXPECT_EQ(record.imageInfos[1].size, 640);
  EXPECT_EQ(record.modelInfo.size, 0);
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
