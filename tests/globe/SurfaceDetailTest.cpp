// The globe's meshes follow its size on the screen: coarse far away, fine up close.

#include "globe/SurfaceDetail.h"
#include "tests/globe/GlobeFixture.h"

using namespace engine;

namespace {

class SurfaceDetailTest : public GlobeFixture {};

TEST_F(SurfaceDetailTest, TheGlobesRadiusOnTheScreenPicksItsMesh) {
  SceneObject* earth = SceneObject::Create("Earth");
  auto* detail = earth->AddComponent<SurfaceDetail>();
  detail->radius = 100;
  auto* renderer = earth->AddComponent<MeshRenderer>();
  const auto coarse = Mesh::Sphere(100, 8, 4), fine = Mesh::Sphere(100, 16, 8), finest = Mesh::Sphere(100, 32, 16);
  detail->Add(*renderer, {{100, coarse}, {200, fine}, {SurfaceDetail::Level{}.upToPixels, finest}});
  // 600 pixels high, 60° of view: seen from d, the limb is tan(asin(100 / d)) / tan(30°) of the
  // half height from the centre.
  const struct {
    float distance;
    float pixels;
    std::shared_ptr<Mesh> mesh;
  } cases[] = {{1000, 52.2f, coarse}, {300, 183.7f, fine}, {120, 783.5f, finest}, {300, 183.7f, fine}};
  for (const auto& c : cases) {
    camera->GetTransform().SetLocalPosition({0, 0, -c.distance});
    detail->Choose();
    EXPECT_NEAR(detail->PixelRadius(), c.pixels, 0.5f) << c.distance;
    EXPECT_EQ(renderer->mesh, c.mesh) << c.distance;
  }
}

TEST_F(SurfaceDetailTest, SmallerSpheresHaveFewerFacets) {
  const std::vector<SurfaceDetail::Level> levels = SurfaceDetail::SphereLevels(100);
  ASSERT_GE(levels.size(), 3u);
  for (std::size_t i = 1; i < levels.size(); ++i) {
    EXPECT_LT(levels[i - 1].upToPixels, levels[i].upToPixels);
    EXPECT_LT(levels[i - 1].mesh->indices.size(), levels[i].mesh->indices.size());
  }
  EXPECT_EQ(levels.back().mesh->indices.size(), Mesh::Sphere(100, 128, 64)->indices.size());
}

}  // namespace
