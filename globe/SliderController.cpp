#include "globe/SliderController.h"

#include <algorithm>

#include "globe/EarthRotationController.h"

namespace Earth::Rotation {

void SliderController::OnStart() {
  if (slider) slider->SetRange(MIN_ANGLE, MAX_ANGLE);
}

void SliderController::OnPointerDown(const engine::PointerEventData&) {
  movementAction_ = std::make_shared<MovementAction>(MovementAction::Type::Dynamic);
  if (earthRotationModel) earthRotationModel->StartRotation(movementAction_);
}

void SliderController::OnPointerUp(const engine::PointerEventData&) {
  if (movementAction_) movementAction_->EndMovement();
  movementAction_.reset();
}

void SliderController::OnUpdate() {
  // Between presses the handle follows the globe, so it shows where the spin has turned it.
  auto* controller = EarthRotationController::Instance();
  if (movementAction_ || !slider || !controller) return;
  slider->SetValueWithoutNotify(std::clamp(controller->RotationAngle().y, MIN_ANGLE, MAX_ANGLE));
}

void SliderController::OnValueChanged(float value) {
  if (movementAction_) movementAction_->SetRotation(value);
}

}  // namespace Earth::Rotation
