// The countries the main scene builds from the world asset, and the globe without it.

#include "content/CountryData.h"
#include "content/GlobeCountryLocalize.h"
#include "engine/Camera.h"
#include "engine/EnabledList.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "globe/CountrySelector.h"
#include "globe/FarSideCulling.h"
#include "globe/SurfaceDetail.h"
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

// Line segments of the border tiles drawn now.
std::size_t BorderSegments() {
  std::size_t segments = 0;
  for (const MeshRenderer* tile : EnabledList<MeshRenderer>::Of())
    if (tile->mesh && tile->mesh->topology == MeshTopology::Lines) segments += tile->mesh->indices.size() / 2;
  return segments;
}

TEST_F(GlobeCountriesTest, AFarGlobeDrawsItsBordersSimplerThanANearOne) {
  const std::filesystem::path assets = TERRELLA_ASSETS_DIR;
  Resources::SetRoots(assets / "Resources", assets / "StreamingAssets");
  Screen::SetSize(800, 600);
  SceneObject* camera = SceneObject::Create("Main Camera");
  camera->SetTag(Camera::MAIN_CAMERA_TAG);
  camera->AddComponent<Camera>();
  SceneObject* earth = SceneObject::Create("Earth");
  scenes::BuildCountries(*earth, 100, {});
  auto* detail = earth->GetComponent<SurfaceDetail>();
  ASSERT_TRUE(detail);
  std::size_t segments[3] = {};
  const float distances[3] = {3000, 400, 101};
  for (int i = 0; i < 3; ++i) {
    camera->GetTransform().SetPosition({0, 0, -distances[i]});
    detail->Choose();
    earth->GetComponentInChildren<FarSideCulling>()->Cull();
    segments[i] = BorderSegments();
  }
  EXPECT_GT(segments[0], 500u);  // still every country's outline
  EXPECT_LT(segments[0] * 2, segments[1]);
  EXPECT_LT(segments[1] * 2, segments[2]);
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
