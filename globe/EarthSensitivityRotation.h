#pragma once

#include <memory>

#include "app/SettingsConfig.h"
#include "globe/PersistedSlider.h"

namespace Earth::Rotation {

// The drag-sensitivity slider: stores "earthSensitivity" and announces each change.
class EarthSensitivityRotation : public PersistedSlider {
 public:
  EarthSensitivityRotation();
  std::shared_ptr<const SettingsConfig> settingsConfig = SettingsConfig::Shipped();
  static engine::Event<float>& OnSensitivityChanged();

 protected:
  float DefaultValue() const override { return settingsConfig->MouseSensitivity; }
};

}  // namespace Earth::Rotation
