// Country labels in the current language, the objects bound to languages, and the world asset.

#include <fstream>

#include <nlohmann/json.hpp>

#include "content/CountryData.h"
#include "content/CustomLocalesObject.h"
#include "content/GlobeCountryLocalize.h"
#include "content/ServerInfoController.h"
#include "content/USRegionObject.h"
#include "content/WorldAsset.h"
#include "engine/Device.h"
#include "engine/SceneObject.h"
#include "localization/Localizator.h"
#include "services/reachability/InternetChecker.h"
#include "tests/harness/EngineTest.h"

using namespace engine;
using namespace ServerControl;
using nlohmann::json;

namespace {

constexpr const char* COUNTRY = "5fb39fc287760fde635ab186";

json Item(const std::string& id, const std::string& name) {
  return {{"default_name", id}, {"name", name}, {"description", ""}, {"category", COUNTRY},
          {"", {{"lat", 0}, {"lon", 0}}}};
}

class CountriesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Temp().Write("Resources/Languages.txt", "EN\nRU\nDE\nTR\nCN\nKO\n");
    for (const char* code : {"EN", "RU", "DE", "TR", "CN", "KO"})
      Temp().Write(std::string("Resources/Languages/") + code + ".txt", "a: b\n");
    InternetChecker::SetReachabilityProbe([] { return false; });
  }

  // The scene's services in a language, with the shipped list of that language.
  void Start(const std::string& language, const std::string& code, std::vector<json> shipped) {
    Device::Configure(DataDir(), language);
    Temp().Write("Resources/DefaultObjectsInfo/EN.json", json{{"items", shipped}}.dump());
    Temp().Write("Resources/DefaultObjectsInfo/" + code + ".json", json{{"items", shipped}}.dump());
    SceneObject::Create("Localizator")->AddComponent<LocalizeSpace::Localizator>();
    catalogue = SceneObject::Create("Catalogue")->AddComponent<ServerInfoController>();
  }

  // A country object with its label, as the scene makes them.
  TextMesh* Country(const std::string& name) {
    SceneObject* country = SceneObject::Create(name);
    auto* data = country->AddComponent<CountryData>();
    data->defaultName = name;
    SceneObject* label = SceneObject::Create("Label", &country->GetTransform());
    auto* text = label->AddComponent<TextMesh>();
    auto* localize = label->AddComponent<GlobeCountryLocalize>();
    localize->countryData = data;
    localize->chineseFont = "CJK";
    return text;
  }

  void Publish(std::vector<json> items) {
    catalogue->SetObjectsList(ParseObjectsList(json{{"items", items}}.dump()), nullptr);
  }

  ServerInfoController* catalogue = nullptr;
};

TEST_F(CountriesTest, LabelFollowsEveryPublicationAndHidesWithoutRecord) {
  Start("English", "EN", {Item("France", "France"), Item("Japan", "Japan")});
  TextMesh* france = Country("France");
  TextMesh* atlantis = Country("Atlantis");
  Step();
  EXPECT_EQ(france->text, "FRANCE");
  EXPECT_FALSE(atlantis->Owner().ActiveSelf()) << "no record: the label hides";

  Publish({Item("France", "République française")});
  EXPECT_EQ(france->text, "RÉPUBLIQUE FRANÇAISE") << "the server's list rewrites the label";
  Publish({Item("Japan", "Japan")});
  EXPECT_FALSE(france->Owner().ActiveSelf()) << "a later list without the record hides it";
}

TEST_F(CountriesTest, LabelsAreUpperCasedByTheCultureAndCjkNamesTakeTheChineseFont) {
  struct Case {
    const char* language;
    const char* code;
    const char* name;
    const char* shown;
    bool chineseFont;
  };
  const Case cases[] = {
      {"Turkish", "TR", "Şili", "ŞİLİ", false},
      {"German", "DE", "Weißrussland", "WEISSRUSSLAND", false},
      {"ChineseSimplified", "CN", "中国", "中国", true},
      {"Korean", "KO", "대한민국", "대한민국", false},
  };
  for (const Case& c : cases) {
    Restart();
    Start(c.language, c.code, {Item("Country", c.name)});
    TextMesh* label = Country("Country");
    const float size = label->characterSize;
    Step();
    EXPECT_EQ(label->text, c.shown) << c.language;
    EXPECT_EQ(label->font == "CJK", c.chineseFont) << c.language;
    EXPECT_FLOAT_EQ(label->characterSize, c.chineseFont ? size * GlobeCountryLocalize::CHINESE_FONT_SCALE : size)
        << c.language;
  }
}

TEST_F(CountriesTest, LabelWithoutTextMeshDeactivates) {
  Start("English", "EN", {Item("France", "France")});
  SceneObject* label = SceneObject::Create("Label");
  label->AddComponent<GlobeCountryLocalize>();
  Step();
  EXPECT_FALSE(label->ActiveSelf());
}

TEST_F(CountriesTest, CustomLocalesObjectFollowsTheLanguage) {
  Start("Russian", "RU", {});
  SceneObject* object = SceneObject::Create("RussianAndGerman");
  object->SetActive(false);  // set up as the scene editor would, before it is created
  object->AddComponent<CustomLocalesObject>()->showInLocales = {CustomLocalesObject::Locale::RU,
                                                                CustomLocalesObject::Locale::DE};
  object->SetActive(true);
  EXPECT_TRUE(object->ActiveSelf()) << "RU";
  auto* localizator = LocalizeSpace::Localizator::Instance();
  for (const auto& [code, shown] : {std::pair{"EN", false}, {"DE", true}, {"KO", false}}) {
    LocalizeSpace::Localizator::OnLanguageChanged().Raise(*localizator, LocalizeSpace::LanguageChangedArgs(code));
    EXPECT_EQ(object->ActiveSelf(), shown) << code;
  }
  object->GetComponent<CustomLocalesObject>()->showInLocales.clear();
  object->GetComponent<CustomLocalesObject>()->CheckLocale("DE");
  EXPECT_FALSE(object->ActiveSelf()) << "an empty list hides";
}

TEST_F(CountriesTest, USRegionObjectShowsByLanguageOnce) {
  struct Case {
    const char* language;
    const char* code;
    USRegionObject::Type type;
    bool visible;
  };
  const Case cases[] = {
      {"English", "EN", USRegionObject::Type::USRegionObject, true},
      {"German", "DE", USRegionObject::Type::USRegionObject, false},
      {"English", "EN", USRegionObject::Type::AllRegionsObject, false},
      {"German", "DE", USRegionObject::Type::AllRegionsObject, true},
  };
  for (const Case& c : cases) {
    Restart();
    Start(c.language, c.code, {});
    Step();
    SceneObject* object = SceneObject::Create("Offer");
    object->SetActive(false);
    auto* group = object->AddComponent<CanvasGroup>();
    object->AddComponent<USRegionObject>()->type = c.type;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha, c.visible ? 1 : 0) << c.code;
    EXPECT_EQ(group->blocksRaycasts, c.visible) << c.code;
    EXPECT_TRUE(object->ActiveSelf()) << c.code;
  }
}

// The shipped world asset.
class WorldAssetTest : public testing_support::EngineTest {
 protected:
  static const WorldData::WorldAsset& Shipped() {
    static const WorldData::WorldAsset asset =
        *WorldData::WorldAsset::Load(std::filesystem::path(TERRELLA_ASSETS_DIR) / WorldData::WorldAsset::PATH);
    return asset;
  }
  static const WorldData::CountryShape& Country(const std::string& name) {
    for (const auto& c : Shipped().countries)
      if (c.defaultName == name) return c;
    throw std::runtime_error("no " + name);
  }
};

TEST_F(WorldAssetTest, LabelStandsInTheLargestPartOfTheCountry) {
  struct Case {
    const char* name;
    float south, north, west, east;
  };
  // France with French Guiana, the United States with Alaska and Hawaii, Norway with Svalbard.
  const Case cases[] = {{"France", 43, 50, -2, 7}, {"United States", 30, 48, -115, -80}, {"Norway", 58, 70, 5, 30}};
  for (const Case& c : cases) {
    const auto& country = Country(c.name);
    EXPECT_GT(country.labelLatitude, c.south) << c.name;
    EXPECT_LT(country.labelLatitude, c.north) << c.name;
    EXPECT_GT(country.labelLongitude, c.west) << c.name;
    EXPECT_LT(country.labelLongitude, c.east) << c.name;
  }
}

TEST_F(WorldAssetTest, ShapesAcrossTheAntimeridianAndThePoleHoldTogether) {
  for (const char* name : {"Russia", "Fiji", "United States", "Antarctica"}) {
    const auto& country = Country(name);
    ASSERT_TRUE(country.HasShape()) << name;
    float farthestSouth = 90;
    for (std::size_t i = 0; i < country.triangles.size(); i += 3) {
      float lowest = 1e9f, highest = -1e9f;
      for (std::size_t k = 0; k < 3; ++k) {
        const Vector2& p = country.points[country.triangles[i + k]];
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
        farthestSouth = std::min(farthestSouth, p.x);
      }
      // A triangle that wrapped round the antimeridian would span nearly the whole world.
      ASSERT_LT(highest - lowest, 90) << name << " has a torn triangle";
    }
    if (std::string(name) == "Antarctica") {
      EXPECT_FLOAT_EQ(farthestSouth, -90) << "closed over the pole";
    }
  }
}

TEST_F(WorldAssetTest, EveryShippedCountryHasItsRecordAndFlag) {
  std::ifstream in(std::filesystem::path(TERRELLA_ASSETS_DIR) / "Resources/DefaultObjectsInfo/EN.json");
  const json list = json::parse(in);
  int countries = 0, shapes = 0;
  for (const json& item : list["items"]) {
    if (item["category"] != COUNTRY) continue;
    ++countries;
    const auto& country = Country(item["default_name"]);
    shapes += country.HasShape();
    EXPECT_GT(country.flagRect.width, 0) << country.defaultName;
  }
  EXPECT_EQ(countries, static_cast<int>(Shipped().countries.size()));
  EXPECT_GT(shapes, 230);
  EXPECT_GE(Shipped().waters.size(), 17u) << "five oceans and at least twelve seas";
}

TEST_F(WorldAssetTest, BrokenOrMissingFileIsLoggedAndRefused) {
  std::ifstream in(std::filesystem::path(TERRELLA_ASSETS_DIR) / WorldData::WorldAsset::PATH, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const auto& [name, content] : {std::pair{"truncated", bytes.substr(0, bytes.size() / 2)},
                                      {"not an asset", std::string("GIF89a")}, {"empty", std::string()}}) {
    Logs().Clear();
    EXPECT_FALSE(WorldData::WorldAsset::Load(Temp().Write("world.bin", content))) << name;
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "world asset")) << name;
  }
  EXPECT_FALSE(WorldData::WorldAsset::Load(Temp().Path() / "missing.bin"));
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "cannot be read"));
}

TEST_F(WorldAssetTest, APointCountPastTheFileIsRefusedHoweverLarge) {
  // 2³¹ points: twice that wraps a 32-bit count to nothing.
  Logs().Clear();
  EXPECT_FALSE(WorldData::WorldAsset::Load(std::filesystem::path(TERRELLA_TESTS_DIR) / "content/inputs/world-point-count-2-31.bin"));
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "ends early"));
}

}  // namespace
