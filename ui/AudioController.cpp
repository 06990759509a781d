#include "ui/AudioController.h"

#include "app/UserSettings.h"
#include "ui/SoundValueController.h"

namespace AudioManagement {

void AudioController::OnCreate() {
  SetSingleton(this);
  volume = UserSettings::ReadVolume(SOUND_VOLUME_PREFS_KEY, 1);
  Listen(SoundValueController::OnSoundVolumeChanged(), [this](float v) { SetVolume(v); });
}

void AudioController::Add(const AudioComponent& component) {
  if (component.audio) component.audio->volume = volume * component.maxVolume;
  audioSources.push_back(component);
}

void AudioController::SetVolume(float v) {
  volume = v;
  std::erase_if(audioSources, [](const AudioComponent& c) { return !c.audio; });
  for (const AudioComponent& c : audioSources)
    if (c.audio->Owner().Name() != MUSIC_PLAYER_NAME) c.audio->volume = v * c.maxVolume;
}

}  // namespace AudioManagement
