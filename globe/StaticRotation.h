#pragma once
// The automatic spin about the globe's axis: a static movement that yields to every other.

#include <memory>

#include "app/SettingsConfig.h"
#include "engine/Component.h"
#include "globe/EarthRotationModel.h"
#include "globe/MovementAction.h"

namespace Earth::Rotation {

class StaticRotation : public engine::Component {
 public:
  static constexpr double START_DELAY = 0.3;  // real seconds

  std::shared_ptr<const SettingsConfig> settingsConfig = SettingsConfig::Shipped();
  engine::Ref<EarthRotationModel> earthRotationModel;
  float rotationSpeed = 0;  // degrees per second

  bool IsRotationLocked() const { return isRotationLocked_; }
  // Locking stops the spin and ends its movement; unlocking starts it again after the delay.
  void SetRotationLocked(bool locked);
  void SetRotationSpeed(float value) { rotationSpeed = value; }

 protected:
  void OnStart() override;

 private:
  void StartSpin();
  engine::Routine Spin();

  bool isRotationLocked_ = false;
  engine::RoutineId spin_ = 0;
  std::shared_ptr<MovementAction> movementAction_;
};

}  // namespace Earth::Rotation
