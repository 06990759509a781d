#include "globe/RotationObject.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Earth::Rotation {

void RotationObject::OnStart() {
  if (isAsynchExecution && !IsRoutineRunning(spin_)) spin_ = StartRoutine(Spin());
}

void RotationObject::OnUpdate() {
  if (!isAsynchExecution) GetTransform().Rotate(vectorRotation * engine::Time::FrameTime());
}

engine::Routine RotationObject::Spin() {
  for (;;) {
    GetTransform().Rotate(vectorRotation * engine::Time::FrameTime());
    co_await engine::RealSeconds(0.01);
  }
}

void RotationObject::StopRotation() { StopRoutine(spin_); }

}  // namespace Earth::Rotation
