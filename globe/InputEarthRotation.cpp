#include "globe/InputEarthRotation.h"

#include <cmath>
#include <limits>

#include "app/Definitions.h"
#include "engine/Input.h"
#include "engine/PrefStore.h"
#include "globe/EarthDetail_ClickOnGlobe.h"
#include "globe/EarthRotationController.h"
#include "globe/EarthRotationModel.h"
#include "globe/EarthSensitivityRotation.h"

namespace Earth::Rotation {

void InputEarthRotation::OnStart() {
  // The slider lives in a panel that may never open in a run, so the drag reads the setting itself.
  rotationSpeed = engine::PrefStore::GetFloat(Definitions::EARTH_SENSITIVITY_PREFS_KEY, settingsConfig->MouseSensitivity,
                                              0, std::numeric_limits<float>::max());
  mainCamera_ = engine::Camera::Main();
  if (!cameraParent && mainCamera_ && mainCamera_->GetTransform().Parent())
    cameraParent = &mainCamera_->GetTransform().Parent()->Owner();
}

void InputEarthRotation::OnEnable() {
  ListenWhileEnabled(EarthSensitivityRotation::OnSensitivityChanged(), [this](float v) { ChangeSensitivity(v); });
}

engine::Vector3 InputEarthRotation::ViewportPointer() const {
  const engine::Vector2 p = engine::Input::PointerPosition();
  return mainCamera_ ? mainCamera_->ScreenToViewportPoint({p, 0}) : engine::Vector3(0);
}

void InputEarthRotation::OnUpdate() {
  const bool held = engine::Input::IsButtonHeld(MOUSE_LEFT_BUTTON_KEY);
  EarthRotationModel* model = EarthRotationModel::Instance();
  // 1–2: a new dynamic movement every frame the button is held; ended once all is still.
  if (held) {
    if (movementAction_) movementAction_->EndMovement();
    movementAction_ = std::make_shared<MovementAction>(MovementAction::Type::Dynamic);
    if (model) model->StartRotation(movementAction_);
  } else if (move_ == engine::Vector2(0, 0) && movementAction_) {
    movementAction_->EndMovement();
  }
  // A press starts its own drag: a touch's pointer jumps there from wherever the last one lifted.
  if (engine::Input::ButtonWentDown(MOUSE_LEFT_BUTTON_KEY)) lastSettedClick_ = ViewportPointer();
  // 3: dragging, or coasting.
  if (EarthDetail_ClickOnGlobe::IsRotationAllowed() && held) {
    const float z = cameraParent ? cameraParent->GetTransform().LocalPosition().z : 0;
    cameraRotationMoveDelta_ = rotationSpeed - rotationSpeed * z / maxZoom;
    const engine::Vector3 d = lastSettedClick_ - ViewportPointer();
    move_ = engine::Vector2(d.y * (cameraRotationMoveDelta_ + 1), d.x * (cameraRotationMoveDelta_ + 1)) *
            SPEED_MULTIPLIER;
    lastSettedMove_ = move_;
  } else if (move_.x < lastSettedMove_.x * (100 - TARGET_PERCENT_TO_SET_ROTATION_OFF) / 100) {
    move_ *= DECCELERATION_RATE;
  } else {
    move_ = {0, 0};
  }
  // 4–5
  lastSettedClick_ = ViewportPointer();
  if (movementAction_) SendAngles(held);
}

void InputEarthRotation::SendAngles(bool held) {
  EarthRotationController* controller = EarthRotationController::Instance();
  const engine::Vector3 angles = controller ? controller->RotationAngle() : engine::Vector3(0);
  float x = angles.x;
  // The tilt is held next to its two limits.
  if (x > upAngle && x < upAngle + MIN_POLE_ANGLE) x = upAngle;
  if (x > donwAngle - MIN_POLE_ANGLE && x < donwAngle) x = donwAngle;
  float tilt = move_.x + x;
  // NOTE: a drag may carry the tilt one frame's move past a limit (the snap brings it back), but
  // coasting steps are many: past a limit they would run out of the snap band and over the pole.
  const float normalised = std::fmod(std::fmod(tilt, 360.0f) + 360.0f, 360.0f);
  if (!held && normalised > upAngle && normalised < donwAngle) {
    tilt = x < 180 ? upAngle : donwAngle;
    move_.x = 0;
  }
  movementAction_->SetRotation(engine::Vector3(tilt, angles.y - move_.y, 0));
}

}  // namespace Earth::Rotation
