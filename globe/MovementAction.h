#pragma once

#include "engine/Event.h"
#include "engine/Math.h"

namespace Earth::Rotation {

// One movement of the globe, owned by the component that moves it and opened with the
// rotation model, which applies what it sends.
class MovementAction {
 public:
  enum class Type { Static = 0, Dynamic = 1 };

  explicit MovementAction(Type type) : MovementType(type) {}

  const Type MovementType;
  engine::Event<float> RotationMovement;                      // a new y angle
  engine::Event<engine::Vector3> EulerAnglesRotationMovement;  // new Euler angles
  engine::Event<MovementAction&> MovementStopped;

  void SetRotation(float y) { RotationMovement.Raise(y); }
  void SetRotation(engine::Vector3 angles) { EulerAnglesRotationMovement.Raise(angles); }
  void EndMovement() { MovementStopped.Raise(*this); }
};

}  // namespace Earth::Rotation
