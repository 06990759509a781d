#include "app/SettingsConfig.h"

std::shared_ptr<const SettingsConfig> SettingsConfig::Shipped() {
  static const auto shipped = std::make_shared<const SettingsConfig>();
  return shipped;
}
