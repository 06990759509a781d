#include "globe/FocusRoutine.h"

#include <glm/geometric.hpp>

#include "engine/Input.h"
#include "globe/EarthRotationController.h"
#include "globe/EarthRotationModel.h"
#include "globe/Vector3Extensions.h"

namespace Earth::Rotation {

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
  const engine::Vector3 target = FocusAngles(focus.target, rig, focus.correction);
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
