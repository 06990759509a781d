// The far side's border tiles are left out of the picture, and come back as the globe turns.

#include "globe/FarSideCulling.h"
#include "tests/globe/GlobeFixture.h"

using namespace engine;

namespace {

class FarSideCullingTest : public GlobeFixture {};

TEST_F(FarSideCullingTest, TilesFacingAwayAreOffUntilTheGlobeTurnsThemRound) {
  SceneObject* earth = SceneObject::Create("Earth");
  auto* culling = earth->AddComponent<FarSideCulling>();
  auto tile = [&](Vector3 centre) {
    auto* renderer = SceneObject::Create("Tile", &earth->GetTransform())->AddComponent<MeshRenderer>();
    culling->Add(*renderer, centre, glm::radians(20.0f));
    return renderer;
  };
  // The camera is on the rig's −z axis.
  MeshRenderer* front = tile({0, 0, -1});
  MeshRenderer* back = tile({0, 0, 1});
  MeshRenderer* edge = tile({1, 0, 0.2f});  // past the limb, but its corners reach round it
  culling->Cull();
  EXPECT_TRUE(front->IsEnabled());
  EXPECT_FALSE(back->IsEnabled());
  EXPECT_TRUE(edge->IsEnabled());

  earth->GetTransform().SetLocalEulerAngles({0, 180, 0});
  culling->Cull();
  EXPECT_FALSE(front->IsEnabled());
  EXPECT_TRUE(back->IsEnabled());
}

}  // namespace
