#pragma once

#include "engine/Event.h"
#include "ui/AbstractSlider.h"

namespace Earth::Rotation {

// The spin-speed slider: stores "earthSpeed" and announces each change.
class EarthSpeedRotationController : public AbstractSlider {
 public:
  static engine::Event<float>& OnEarthRotationSpeedChanged();

 protected:
  void OnStart() override;
  void OnValueChanged(float value) override;
};

}  // namespace Earth::Rotation
