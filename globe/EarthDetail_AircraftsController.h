#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Earth::Rotation {

// Turns a detail of the globe (an aircraft on its path) once per physics step.
class EarthDetail_AircraftsController : public engine::Component {
 public:
  engine::Vector3 rotation{0, 0, 0};  // degrees per step about the local axes
  float speed = 1;
  engine::Quaternion defaultRotation{1, 0, 0, 0};

  // Authoring commands: keep the current local rotation as the rest orientation (not while
  // the application plays), and return to it.
  void SetDefaultRotation(bool playing);
  void ReturnToDefaultRotation();

 protected:
  void OnFixedUpdate() override;
};

}  // namespace Earth::Rotation
