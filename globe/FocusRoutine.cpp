#include "globe/FocusRoutine.h"

#include <glm/geometric.hpp>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "globe/EarthRotationController.h"
#include "globe/EarthRotationModel.h"
#include "globe/FocusFraming.h"
#include "globe/Vector3Extensions.h"
#include "globe/ZoomController.h"

namespace Earth::Rotation {
namespace {

// The main camera as it will stand once the zoom has eased to its targets.
CameraPose SettledPose(const engine::Camera& camera) {
  CameraPose pose;
  pose.localZ = camera.GetTransform().LocalPosition().z;
  engine::Vector3 tilt = camera.GetTransform().LocalEulerAngles();
  Vector3Extensions::FixEulerAngles(tilt);
  pose.tilt = tilt.x;
  if (const auto* zoom = engine::FindObjectOfType<ZoomController>()) {
    pose.localZ = zoom->TargetZoom();
    pose.tilt = zoom->TargetAngle();
  }
  pose.fieldOfView = camera.fieldOfView;
  pose.screen = {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
  return pose;
}

engine::Vector3 EndAngles(const Focus& focus, const engine::Vector3& rig) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!focus.uncovered || !camera) return FocusAngles(focus.target, rig, focus.correction);
  const CameraPose pose = SettledPose(*camera);
  const engine::Vector2 aim = AimPoint(focus.uncovered(), rig, glm::length(focus.target - rig), pose);
  return FramedAngles(focus.target, rig, FocusAngles(focus.target, rig, {0, 0, 0}), aim, pose, Focus::MAX_TILT);
}

}  // namespace

engine::Vector3 FocusAngles(const engine::Vector3& target, const engine::Vector3& rigPosition,
                            const engine::Vector3& correction) {
  engine::Vector3 angles =
      engine::EulerFromQuaternion(engine::LookRotation(-target - rigPosition, {0, 1, 0})) + correction;
  Vector3Extensions::FixEulerAngles(angles);
  return angles;
}

engine::Routine RunFocus(std::shared_ptr<MovementAction>& action, Focus focus) {
  if (action) action->EndMovement();
  action = std::make_shared<MovementAction>(MovementAction::Type::Dynamic);
  if (auto* model = EarthRotationModel::Instance()) model->StartRotation(action);
  auto* controller = EarthRotationController::Instance();
  engine::Vector3 current = controller ? controller->RotationAngle() : engine::Vector3(0);
  Vector3Extensions::FixEulerAngles(current);
  engine::Vector3 rig(0);
  if (controller && controller->CameraParent()) rig = controller->CameraParent()->GetTransform().Position();
  const engine::Vector3 target = EndAngles(focus, rig);
  for (;;) {
    const engine::Vector3 left = target - current;
    if (glm::dot(left, left) <= Focus::EPSILON) {
      action->EndMovement();
      action.reset();
      co_return;
    }
    if (engine::Input::IsButtonHeld(0)) {
      action->EndMovement();
      co_return;
    }
    current = engine::Lerp(current, target, focus.rotationSpeed);
    Vector3Extensions::FixEulerAngles(current);
    action->SetRotation(current);
    co_await engine::FixedStep();
  }
}

}  // namespace Earth::Rotation
