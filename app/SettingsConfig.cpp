#include "app/SettingsConfig.h"

std::shared_ptr<const SettingsConfig> SettingsConfig::Shipped() {
  // The shipped asset spins the globe visibly (degrees per second); the rest are the defaults.
  static const auto shipped = [] {
    auto config = std::make_shared<SettingsConfig>();
    config->RotationSpeed = 3;
    return std::shared_ptr<const SettingsConfig>(config);
  }();
  return shipped;
}
