#include "globe/EarthRotationController.h"

#include "engine/Camera.h"
#include "engine/Log.h"

namespace Earth::Rotation {

void EarthRotationController::OnCreate() { SetSingleton(this); }

void EarthRotationController::OnStart() {
  if (cameraParent) return;
  engine::Camera* camera = engine::Camera::Main();
  engine::Transform* parent = camera ? camera->GetTransform().Parent() : nullptr;
  if (!parent) throw engine::NullReferenceError("EarthRotationController: the main camera has no parent to turn");
  cameraParent = &parent->Owner();
}

engine::Vector3 EarthRotationController::RotationAngle() const {
  if (!cameraParent) {
    engine::Log::Exception("EarthRotationController: no camera rig to read the rotation from");
    return {0, 0, 0};
  }
  return cameraParent->GetTransform().LocalEulerAngles();
}

void EarthRotationController::SetRotationAngle(engine::Vector3 angles) {
  if (!cameraParent) return;
  const engine::Vector3 current = cameraParent->GetTransform().LocalEulerAngles();
  const engine::Vector3 d = angles - current;
  if (glm::dot(d, d) < 1e-10f) return;
  cameraParent->GetTransform().SetLocalEulerAngles(angles);
  OnRotationChanged.Raise();
}

void EarthRotationController::SetRotationAngle_Y(float angle) {
  const engine::Vector3 current = RotationAngle();
  SetRotationAngle({current.x, angle, current.z});
}

}  // namespace Earth::Rotation
