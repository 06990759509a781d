#pragma once

#include <memory>

#include "app/SettingsConfig.h"
#include "engine/Event.h"
#include "ui/AbstractSlider.h"

// The music slider: starts from the stored "music" (the settings' default when never stored),
// stores each change through the user settings and announces it.
class MusicValueController : public AbstractSlider {
 public:
  std::shared_ptr<const SettingsConfig> settingsConfig = SettingsConfig::Shipped();
  static engine::Event<float>& OnMusicVolumeChanged();

 protected:
  void OnStart() override;
  void OnValueChanged(float value) override;
};
