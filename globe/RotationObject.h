#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Earth::Rotation {

// Spins its object about its own axes, every frame or (isAsynchExecution) from a routine that
// waits 0.01 s of real time between steps.
class RotationObject : public engine::Component {
 public:
  engine::Vector3 vectorRotation{0, 0, 0};  // degrees per second about local x, y, z
  bool isAsynchExecution = false;

  void StopRotation();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Routine Spin();
  engine::RoutineId spin_ = 0;
};

}  // namespace Earth::Rotation
