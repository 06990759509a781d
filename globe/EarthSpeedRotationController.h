#pragma once

#include <memory>

#include "app/SettingsConfig.h"
#include "globe/PersistedSlider.h"

namespace Earth::Rotation {

// The spin-speed slider: stores "earthSpeed" and announces each change. With nothing stored it
// shows the configured speed the globe spins at, not 0 (which read as a still globe).
class EarthSpeedRotationController : public PersistedSlider {
 public:
  std::shared_ptr<const SettingsConfig> settingsConfig = SettingsConfig::Shipped();

  EarthSpeedRotationController();
  static engine::Event<float>& OnEarthRotationSpeedChanged();

 protected:
  float DefaultValue() const override { return settingsConfig->RotationSpeed; }
};

}  // namespace Earth::Rotation
