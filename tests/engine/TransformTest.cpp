#include <glm/gtc/epsilon.hpp>

#include "engine/SceneObject.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

class TransformTest : public testing_support::EngineTest {};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 written, read;
  };
  const Case cases[] = {
      {{0, 370, 0}, {0, 10, 0}}, {{-20, 0, 0}, {340, 0, 0}}, {{75, -90, 0}, {75, 270, 0}}, {{0, 720, -360}, {0, 0, 0}}};
  Transform& t = SceneObject::Create("rig")->GetTransform();
  for (const Case& c : cases) {
    t.SetLocalEulerAngles(c.written);
    EXPECT_EQ(t.LocalEulerAngles(), c.read) << "written exactly, read back normalised";
  }
}

TEST_F(TransformTest, EulerOrderIsZThenXThenY) {
  Transform& t = SceneObject::Create("t")->GetTransform();
  t.SetLocalEulerAngles({0, 90, 0});
  ExpectNear(t.Forward(), {1, 0, 0});  // left-handed: +90 about y turns forward to the right
  t.SetLocalEulerAngles({90, 0, 0});
  ExpectNear(t.Forward(), {0, -1, 0});  // +90 about x tips forward down
  // Read back from the quaternion alone (the written angles forgotten):
  t.SetLocalRotation(QuaternionFromEuler({30, 200, 10}));
  ExpectNear(t.LocalEulerAngles(), {30, 200, 10}, 1e-3f);
  t.SetLocalRotation(QuaternionFromEuler({-45, -30, 0}));
  ExpectNear(t.LocalEulerAngles(), {315, 330, 0}, 1e-3f);
}

TEST_F(TransformTest, ParentingKeepsTheWorldPose) {
  Transform& parent = SceneObject::Create("parent")->GetTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = SceneObject::Create("child")->GetTransform();
  child.SetPosition({10, 0, 4});
  child.SetParent(&parent);
  ExpectNear(child.Position(), {10, 0, 4});
  ExpectNear(child.LocalPosition(), {-2, 0, 0});
  ExpectNear(child.LossyScale(), {1, 1, 1});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
  EXPECT_EQ(parent.FindChild("child"), &child);

  Transform& loose = SceneObject::Create("loose")->GetTransform();
  loose.SetLocalPosition({1, 0, 0});
  loose.SetParent(&parent, false);
  ExpectNear(loose.Position(), {10, 0, -2});
  parent.SetParent(&child);  // a cycle is refused
  EXPECT_EQ(parent.Parent(), nullptr);
}

TEST_F(TransformTest, AWorldPositionFollowsEveryChangeAboveIt) {
  Transform& root = SceneObject::Create("root")->GetTransform();
  Transform& middle = SceneObject::Create("middle", &root)->GetTransform();
  Transform& leaf = SceneObject::Create("leaf", &middle)->GetTransform();
  leaf.SetLocalPosition({1, 0, 0});
  ExpectNear(leaf.Position(), {1, 0, 0});
  root.SetLocalPosition({0, 5, 0});
  ExpectNear(leaf.Position(), {1, 5, 0});  // the root moved
  middle.SetLocalScale({3, 3, 3});
  ExpectNear(leaf.Position(), {3, 5, 0});  // the middle grew
  middle.SetParent(nullptr, false);
  ExpectNear(leaf.Position(), {3, 0, 0});  // the middle left the root
}

TEST_F(TransformTest, RotateLookAtAndAxes) {
  Transform& t = SceneObject::Create("t")->GetTransform();
  t.Rotate({0, 45, 0});
  t.Rotate({0, 45, 0});
  ExpectNear(t.Forward(), {1, 0, 0});
  t.Rotate({90, 0, 0});  // local x after turning right is world −z
  ExpectNear(t.Forward(), {0, -1, 0});
  t.SetPosition({0, 0, -5});
  t.LookAt({0, 0, 0});
  ExpectNear(t.Forward(), {0, 0, 1});
  ExpectNear(t.Up(), {0, 1, 0});
  t.SetPosition({3, 0, 0});
  t.LookAt({0, 0, 0});
  ExpectNear(t.Forward(), {-1, 0, 0});
}

}  // namespace
