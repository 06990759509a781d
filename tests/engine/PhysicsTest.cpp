#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Physics.h"
#include "engine/Screen.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

class PhysicsTest : public testing_support::EngineTest {
 protected:
  SphereCollider* Sphere(const char* name, Vector3 at, float radius, const char* tag = "Untagged") {
    SceneObject* o = SceneObject::Create(name);
    o->SetTag(tag);
    o->GetTransform().SetPosition(at);
    auto* sphere = o->AddComponent<SphereCollider>();
    sphere->radius = radius;
    return sphere;
  }
};

TEST_F(PhysicsTest, NearestHitOnlyWithinTheDistance) {
  Sphere("globe", {0, 0, 0}, 100);
  Sphere("sight", {0, 0, -101}, 2, "Buildings");
  Sphere("behind", {0, 0, 101}, 2, "Buildings");
  const Ray ray{{0, 0, -300}, {0, 0, 1}};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit, 620));
  EXPECT_EQ(hit.collider->Owner().Name(), "sight");
  EXPECT_TRUE(hit.collider->Owner().CompareTag("Buildings"));
  EXPECT_NEAR(hit.distance, 197, 1e-3);
  EXPECT_FALSE(Physics::Raycast(ray, hit, 196)) << "the sight is 197 units away";
  hit.collider->Owner().SetActive(false);
  ASSERT_TRUE(Physics::Raycast(ray, hit, 620));
  EXPECT_EQ(hit.collider->Owner().Name(), "globe");
}

TEST_F(PhysicsTest, BoxesTurnAndScaleWithTheirObject) {
  SceneObject* o = SceneObject::Create("box");
  o->GetTransform().SetLocalEulerAngles({0, 45, 0});
  o->GetTransform().SetLocalScale({2, 1, 1});
  o->AddComponent<BoxCollider>();
  RaycastHit hit;
  // Half extents 1 (own x) and 0.5 (own z), both diagonal in the world now: along world x the
  // narrow side limits the box to |x| ≤ 0.5·√2.
  EXPECT_TRUE(Physics::Raycast({{-5, 0, 0}, {1, 0, 0}}, hit));
  EXPECT_NEAR(hit.distance, 5 - 0.5f * std::sqrt(2.0f), 1e-3f);
  EXPECT_FALSE(Physics::Raycast({{-5, 0, 1.2f}, {1, 0, 0}}, hit));
}

TEST_F(PhysicsTest, CameraRaysThroughTheScreen) {
  Screen::SetSize(800, 600);
  SceneObject* rig = SceneObject::Create("rig");
  SceneObject* cameraObject = SceneObject::Create("camera", &rig->GetTransform());
  cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
  cameraObject->GetTransform().SetLocalPosition({0, 0, -300});
  auto* camera = cameraObject->AddComponent<Camera>();
  rig->GetTransform().SetLocalEulerAngles({0, 90, 0});
  EXPECT_EQ(Camera::Main(), camera);

  EXPECT_EQ(camera->ScreenToViewportPoint({400, 150, 0}), Vector3(0.5f, 0.25f, 0));
  const Ray centre = camera->ScreenPointToRay({400, 300, 0});
  EXPECT_NEAR(centre.direction.x, 1, 1e-5);  // the rig turned the camera to look along +x
  EXPECT_NEAR(centre.origin.x, -300 + camera->nearClip, 1e-3);

  Sphere("globe", {0, 0, 0}, 100);
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast(camera->ScreenPointToRay({400, 300, 0}), hit, 620));
  EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({5, 5, 0}), hit, 620));

  const Vector3 back = camera->WorldToScreenPoint(centre.GetPoint(50));
  EXPECT_NEAR(back.x, 400, 1e-2);
  EXPECT_NEAR(back.y, 300, 1e-2);
}

}  // namespace
