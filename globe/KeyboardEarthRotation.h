#pragma once
// Turns the globe with the arrow keys: left and right about the axis, up and down towards the
// poles, held inside the same tilt limits as a drag. It opens a movement like a drag does, so
// the automatic spin yields while a key is held. Nothing turns while a text field has the focus.

#include <memory>

#include "engine/Component.h"
#include "globe/MovementAction.h"

namespace Earth::Rotation {

class KeyboardEarthRotation : public engine::Component {
 public:
  float degreesPerSecond = 60;
  float upAngle = 70;
  float donwAngle = 290;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void EndMovement();

  std::shared_ptr<MovementAction> movementAction_;
};

}  // namespace Earth::Rotation
