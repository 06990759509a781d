#pragma once

#include "app/Singleton.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace Earth::Rotation {

// Owns the one rotation angle of the application: the camera rig's local Euler angles.
class EarthRotationController : public Singleton<EarthRotationController> {
 public:
  // The camera rig; when not set, the parent of the main camera (taken at start).
  engine::Ref<engine::SceneObject> cameraParent;
  // Raised after each change of the angle.
  engine::Event<> OnRotationChanged;

  // The rig's local Euler angles, each in [0, 360); (0, 0, 0) (logged) without a rig.
  engine::Vector3 RotationAngle() const;
  // Ignored without a rig or when the angles equal the current ones.
  void SetRotationAngle(engine::Vector3 angles);
  void SetRotationAngle_Y(float angle);
  engine::SceneObject* CameraParent() const { return cameraParent.Get(); }
  void SetCameraParent(engine::SceneObject* rig) { cameraParent = rig; }

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Earth::Rotation
