#pragma once
// The defaults the settings sliders show while their keys have never been written; one shared
// instance is handed to the sliders by the scene builders.

#include <memory>

struct SettingsConfig {
  float SoundVolume = 1.0f;
  float MusicVolume = 0.5f;
  float MouseSensitivity = 0.5f;
  float RotationSpeed = 0.05f;

  // The shipped asset.
  static std::shared_ptr<const SettingsConfig> Shipped();
};
