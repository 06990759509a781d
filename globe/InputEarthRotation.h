#pragma once
// Turns the globe by dragging with the primary pointer; after an upward release it coasts.

#include <memory>

#include "app/SettingsConfig.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "globe/MovementAction.h"

namespace Earth::Rotation {

class InputEarthRotation : public engine::Component {
 public:
  static constexpr float SPEED_MULTIPLIER = 50;
  static constexpr float DECCELERATION_RATE = 0.8f;
  static constexpr int TARGET_PERCENT_TO_SET_ROTATION_OFF = 95;
  static constexpr float MIN_POLE_ANGLE = 20;
  static constexpr int MOUSE_LEFT_BUTTON_KEY = 0;

  float maxZoom = -202;
  float upAngle = 70;
  float donwAngle = 290;
  // Drag sensitivity: the stored "earthSensitivity" from the start, replaced by the slider.
  float rotationSpeed = 0.05f;
  std::shared_ptr<const SettingsConfig> settingsConfig = SettingsConfig::Shipped();
  // Whose local z enters the drag factor; the main camera's parent when not set.
  engine::Ref<engine::SceneObject> cameraParent;

  void ChangeSensitivity(float value) { rotationSpeed = value; }
  engine::Vector2 Move() const { return move_; }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  engine::Vector3 ViewportPointer() const;
  void SendAngles(bool held);

  engine::Vector2 move_{0, 0};
  engine::Vector2 lastSettedMove_{0, 0};
  engine::Vector3 lastSettedClick_{0, 0, 0};
  float cameraRotationMoveDelta_ = 1;
  engine::Ref<engine::Camera> mainCamera_;
  std::shared_ptr<MovementAction> movementAction_;
};

}  // namespace Earth::Rotation
