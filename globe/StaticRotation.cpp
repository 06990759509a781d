#include "globe/StaticRotation.h"

#include <limits>

#include "app/Definitions.h"
#include "engine/PrefStore.h"
#include "engine/Time.h"
#include "globe/EarthRotationController.h"
#include "globe/EarthSpeedRotationController.h"

namespace Earth::Rotation {

void StaticRotation::OnStart() {
  rotationSpeed = engine::PrefStore::GetFloat(Definitions::ROTATION_SPEED_PREFS_KEY, settingsConfig->RotationSpeed, 0,
                                              std::numeric_limits<float>::max());
  StartSpin();
  Listen(EarthSpeedRotationController::OnEarthRotationSpeedChanged(), [this](float v) { SetRotationSpeed(v); });
}

void StaticRotation::SetRotationLocked(bool locked) {
  isRotationLocked_ = locked;
  if (locked) {
    StopRoutine(spin_);
    if (movementAction_) movementAction_->EndMovement();
    movementAction_.reset();
  } else {
    StartSpin();
  }
}

void StaticRotation::StartSpin() {
  StopRoutine(spin_);  // the running spin stops without ending its movement
  spin_ = StartRoutine(Spin());
}

engine::Routine StaticRotation::Spin() {
  co_await engine::RealSeconds(START_DELAY);
  if (!movementAction_) movementAction_ = std::make_shared<MovementAction>(MovementAction::Type::Static);
  if (earthRotationModel) earthRotationModel->StartRotation(movementAction_);
  for (;;) {
    co_await engine::EndOfFrame();
    if (isRotationLocked_) {
      if (movementAction_) movementAction_->EndMovement();
      movementAction_.reset();
      co_return;
    }
    const EarthRotationController* controller = EarthRotationController::Instance();
    const float y = controller ? controller->RotationAngle().y : 0;
    movementAction_->SetRotation(y + rotationSpeed * engine::Time::FrameTime());
  }
}

}  // namespace Earth::Rotation
