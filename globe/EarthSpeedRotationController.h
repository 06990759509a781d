#pragma once

#include "globe/PersistedSlider.h"

namespace Earth::Rotation {

// The spin-speed slider: stores "earthSpeed" (default 0) and announces each change.
class EarthSpeedRotationController : public PersistedSlider {
 public:
  EarthSpeedRotationController();
  static engine::Event<float>& OnEarthRotationSpeedChanged();

 protected:
  float DefaultValue() const override { return 0; }
};

}  // namespace Earth::Rotation
