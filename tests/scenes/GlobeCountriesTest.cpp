// The countries the main scene builds from the world asset, and the globe without it.

#include "content/CountryData.h"
#include "content/GlobeCountryLocalize.h"
#include "content/WorldAsset.h"
#include <algorithm>

#include "engine/Camera.h"
#include "engine/EnabledList.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "globe/CountrySelector.h"
#include "globe/FarSideCulling.h"
#include "globe/GlobeLabelLayout.h"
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

bool Overlap(const Rect& a, const Rect& b) { return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax(); }

TEST_F(GlobeCountriesTest, OverEuropeNoNamesOverlapAndOfTwoCompetingCountriesTheLargerIsNamed) {
  const std::filesystem::path assets = TERRELLA_ASSETS_DIR;
  Resources::SetRoots(assets / "Resources", assets / "StreamingAssets");
  Screen::SetSize(1280, 720);
  SceneObject* camera = SceneObject::Create("Main Camera");
  camera->SetTag(Camera::MAIN_CAMERA_TAG);
  camera->AddComponent<Camera>();
  SceneObject* earth = SceneObject::Create("Earth");
  const scenes::Countries built = scenes::BuildCountries(*earth, 100, {});
  auto* layout = earth->GetComponentInChildren<GlobeLabelLayout>();
  ASSERT_TRUE(layout);
  const auto asset = WorldData::WorldAsset::Load(assets / WorldData::WorldAsset::PATH);
  ASSERT_TRUE(asset);
  struct Name {
    std::string country;
    float area;
    TextMesh* text;
  };
  std::vector<Name> names;
  for (const auto& data : built.countrySelector->CountriesData()) {
    auto* text = data->CountryNameText()->GetComponent<TextMesh>();
    text->text = data->DefaultName();
    const auto shape = std::find_if(asset->countries.begin(), asset->countries.end(),
                                    [&](const auto& c) { return c.defaultName == data->DefaultName(); });
    names.push_back({data->DefaultName(), shape->area, text});
  }
  // From far, the default zoom and near, looking at the Alps.
  const struct {
    float distance;
    std::vector<std::string> named;
  } zooms[] = {{500, {"France", "Spain"}}, {350, {"France", "Spain"}},
               {200, {"Germany", "Poland", "Portugal", "United Kingdom"}}};
  const Vector3 europe = WorldData::SurfacePoint(48, 8, 1);
  for (const auto& zoom : zooms) {
    SCOPED_TRACE(zoom.distance);
    camera->GetTransform().SetPosition(europe * zoom.distance);
    camera->GetTransform().SetRotation(LookRotation(-europe));
    layout->Arrange(1);
    std::vector<std::string> named;
    for (const Name& a : names) {
      if (layout->ScreenRect(*a.text) != Rect{}) named.push_back(a.country);
      for (const Name& b : names) {
        if (&a == &b || a.area >= b.area || !Overlap(layout->WantedRect(*a.text), layout->WantedRect(*b.text))) continue;
        EXPECT_EQ(layout->ScreenRect(*a.text), Rect{}) << a.country << " is named over " << b.country;
      }
    }
    for (const std::string& country : zoom.named)
      EXPECT_NE(std::find(named.begin(), named.end(), country), named.end()) << country;
    EXPECT_EQ(std::find(named.begin(), named.end(), "Andorra"), named.end()) << "too small for its name";
  }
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
