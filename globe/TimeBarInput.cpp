/*
 * Maps the pointer's place along the bar to a y angle, sent through a movement that lasts from
 * press to release.
 */
#include "globe/TimeBarInput.h"

#include <algorithm>

namespace Earth::Rotation {

void TimeBarInput::OnPointerDown(const engine::PointerEventData& data) {
  if (movementAction_) movementAction_->EndMovement();
  movementAction_ = std::make_shared<MovementAction>(MovementAction::Type::Dynamic);
  if (earthRotationModel) earthRotationModel->StartRotation(movementAction_);
  // The movement is opened with the model first, so that the press itself already turns the globe.
  TurnTo(data.position);
}

void TimeBarInput::OnDrag(const engine::PointerEventData& data) { TurnTo(data.position); }

void TimeBarInput::OnPointerUp(const engine::PointerEventData&) {
  if (movementAction_) movementAction_->EndMovement();
  movementAction_.reset();
}

void TimeBarInput::TurnTo(engine::Vector2 pointer) {
  if (!movementAction_ || !bar) return;
  const engine::Rect rect = bar->ScreenRect();
  if (rect.width <= 0) return;
  // With the bar at x 100 and 400 wide, a pointer at 200 gives 0.25, so 90 degrees; beyond an end
  // it stays at that end.
  const float share = std::clamp((pointer.x - rect.x) / rect.width, 0.0f, 1.0f);
  movementAction_->SetRotation(std::clamp(share * 360, MIN_ANGLE, MAX_ANGLE));
}

}  // namespace Earth::Rotation
