#include "ui/SoundValueController.h"

#include "app/Definitions.h"
#include "app/UserSettings.h"
#include "engine/PerRun.h"

namespace {
struct Events {
  engine::Event<float> changed;
};
}  // namespace

engine::Event<float>& SoundValueController::OnSoundVolumeChanged() { return engine::PerRun<Events>().changed; }

void SoundValueController::OnStart() {
  SetValue(UserSettings::ReadVolume(Definitions::SOUND_VOLUME_PREFS_KEY, settingsConfig->SoundVolume));
}

void SoundValueController::OnValueChanged(float value) {
  UserSettings::SetSoundVolume(value);
  OnSoundVolumeChanged().Raise(value);
}
