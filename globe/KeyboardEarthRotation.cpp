#include "globe/KeyboardEarthRotation.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/KeyboardFocus.h"
#include "globe/EarthRotationController.h"
#include "globe/EarthRotationModel.h"

namespace Earth::Rotation {
namespace {

int Axis(engine::Key positive, engine::Key negative) {
  return (engine::Input::IsKeyHeld(positive) ? 1 : 0) - (engine::Input::IsKeyHeld(negative) ? 1 : 0);
}

}  // namespace

void KeyboardEarthRotation::OnUpdate() {
  // A text field or a focused slider has the arrows.
  const bool typing = engine::IsTyping() || engine::KeyboardFocus::TakesKey(engine::Key::Left);
  const int tiltStep = typing ? 0 : Axis(engine::Key::Up, engine::Key::Down);
  const int turnStep = typing ? 0 : Axis(engine::Key::Right, engine::Key::Left);
  EarthRotationModel* model = EarthRotationModel::Instance();
  EarthRotationController* controller = EarthRotationController::Instance();
  if ((tiltStep == 0 && turnStep == 0) || !model || !controller) {
    EndMovement();
    return;
  }
  if (!movementAction_) {
    movementAction_ = std::make_shared<MovementAction>(MovementAction::Type::Dynamic);
    model->StartRotation(movementAction_);
  }
  const engine::Vector3 angles = controller->RotationAngle();
  const float step = degreesPerSecond * engine::Time::RealFrameTime();
  float tilt = angles.x + static_cast<float>(tiltStep) * step;
  const float normalised = std::fmod(std::fmod(tilt, 360.0f) + 360.0f, 360.0f);
  if (normalised > upAngle && normalised < donwAngle) tilt = angles.x < 180 ? upAngle : donwAngle;
  movementAction_->SetRotation(engine::Vector3(tilt, angles.y + static_cast<float>(turnStep) * step, 0));
}

void KeyboardEarthRotation::OnDisable() { EndMovement(); }

void KeyboardEarthRotation::EndMovement() {
  if (movementAction_) movementAction_->EndMovement();
  movementAction_.reset();
}

}  // namespace Earth::Rotation
