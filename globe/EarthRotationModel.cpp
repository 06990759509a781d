#include "globe/EarthRotationModel.h"

#include <algorithm>

#include "globe/EarthRotationController.h"

namespace Earth::Rotation {

void EarthRotationModel::OnCreate() { SetSingleton(this); }

void EarthRotationModel::StartRotation(const std::shared_ptr<MovementAction>& action) {
  if (!action) return;
  // NOTE: an action opened a second time is listed again but not subscribed again, so that
  // one end drops one entry.
  const bool listed = std::any_of(movementActions_.begin(), movementActions_.end(),
                                  [&](const auto& open) { return open == action; });
  movementActions_.push_back(action);
  if (listed) return;
  engine::Ref<EarthRotationModel> self(this);
  if (action->MovementType == MovementAction::Type::Dynamic) {
    action->RotationMovement.Subscribe([self](float y) {
      if (self) self->SetRotation(y);
    });
    action->EulerAnglesRotationMovement.Subscribe([self](engine::Vector3 angles) {
      if (self) self->SetRotation(angles);
    });
  } else {
    action->RotationMovement.Subscribe([self](float y) {
      if (self) self->StaticMovement(y);
    });
  }
  action->MovementStopped.Subscribe([self](MovementAction& stopped) {
    if (self) self->Break(stopped);
  });
}

void EarthRotationModel::SetRotation(float y) {
  if (auto* controller = EarthRotationController::Instance()) controller->SetRotationAngle_Y(y);
}

void EarthRotationModel::SetRotation(engine::Vector3 angles) {
  if (auto* controller = EarthRotationController::Instance()) controller->SetRotationAngle(angles);
}

void EarthRotationModel::StaticMovement(float y) {
  for (const auto& action : movementActions_)
    if (action->MovementType == MovementAction::Type::Dynamic) return;
  SetRotation(y);
}

void EarthRotationModel::Break(MovementAction& action) {
  auto it = std::find_if(movementActions_.begin(), movementActions_.end(),
                         [&](const auto& open) { return open.get() == &action; });
  if (it != movementActions_.end()) movementActions_.erase(it);
}

}  // namespace Earth::Rotation
