// The countries the main scene builds from the world asset, and the globe without it.

#include "content/CountryData.h"
#include "content/GlobeCountryLocalize.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "globe/CountrySelector.h"
#include "scenes/GlobeCountries.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

class GlobeCountriesTest : public testing_support::EngineTest {};

TEST_F(GlobeCountriesTest, EveryCountryIsASceneObjectWithShapeLabelAndFlag) {
  const std::filesystem::path assets = TERRELLA_ASSETS_DIR;
  Resources::SetRoots(assets / "Resources", assets / "StreamingAssets");
  SceneObject* earth = SceneObject::Create("Earth");
  const scenes::Countries built = scenes::BuildCountries(*earth, 100, {});
  const auto& countries = built.countrySelector->CountriesData();
  ASSERT_GT(countries.size(), 240u);
  for (const auto& country : countries) {
    ASSERT_TRUE(country);
    EXPECT_EQ(country->Owner().Name(), country->defaultName);
    ASSERT_TRUE(country->countryNameText) << country->defaultName;
    EXPECT_EQ(country->countryNameText->GetComponent<GlobeCountryLocalize>()->GetCountryData(), country.Get());
    EXPECT_EQ(country->previewSprite->texturePath, "world/flags.png");
    if (country->countryObject) {
      EXPECT_FALSE(country->countryObject->ActiveSelf()) << country->defaultName;
    }
  }
  built.countrySelector->SelectCountry("France");
  CountryData* france = built.countrySelector->LatestSelectedCountry();
  ASSERT_NE(france, nullptr);
  EXPECT_TRUE(france->countryObject->ActiveSelf());
}

TEST_F(GlobeCountriesTest, WithoutTheWorldAssetTheGlobeStillTurns) {
  SceneObject* earth = SceneObject::Create("Earth");
  const scenes::Countries built = scenes::BuildCountries(*earth, 100, {});
  Step(3);
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "The world asset cannot be read"));
  ASSERT_TRUE(built.countrySelector);
  EXPECT_TRUE(built.countrySelector->CountriesData().empty());
  built.countrySelector->SelectCountry("France");
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "No ObjectTarget with name France"));
}

}  // namespace
