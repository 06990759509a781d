#include "ui/MusicValueController.h"

#include "app/Definitions.h"
#include "app/UserSettings.h"
#include "engine/PerRun.h"

namespace {
struct Events {
  engine::Event<float> changed;
};
}  // namespace

engine::Event<float>& MusicValueController::OnMusicVolumeChanged() { return engine::PerRun<Events>().changed; }

void MusicValueController::OnStart() {
  SetValue(UserSettings::ReadVolume(Definitions::MUSIC_VOLUME_PREFS_KEY, settingsConfig->MusicVolume));
}

void MusicValueController::OnValueChanged(float value) {
  UserSettings::SetMusicVolume(value);
  OnMusicVolumeChanged().Raise(value);
}
