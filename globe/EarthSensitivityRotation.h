#pragma once

#include <memory>

#include "app/SettingsConfig.h"
#include "engine/Event.h"
#include "ui/AbstractSlider.h"

namespace Earth::Rotation {

// The drag-sensitivity slider: stores "earthSensitivity" and announces each change.
class EarthSensitivityRotation : public AbstractSlider {
 public:
  std::shared_ptr<const SettingsConfig> settingsConfig = SettingsConfig::Shipped();
  static engine::Event<float>& OnSensitivityChanged();

 protected:
  void OnStart() override;
  void OnValueChanged(float value) override;
};

}  // namespace Earth::Rotation
