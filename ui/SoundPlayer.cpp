#include "ui/SoundPlayer.h"

#include "app/UserSettings.h"

void SoundPlayer::OnCreate() {
  if (soundsAudiosource) soundsAudiosource->spatialBlend = 0;
  Listen(UserSettings::MusicVolumeChanged(), [this] { ChangeMusicVolume(); });
}

void SoundPlayer::ChangeMusicVolume() {
  if (musicAudiosource) musicAudiosource->volume = UserSettings::MusicVolume();
}

void SoundPlayer::PlayOneShot(const engine::AudioClip& clip, float volume) {
  const float sound = UserSettings::SoundVolume();
  if (sound > 0 && soundsAudiosource) soundsAudiosource->PlayOneShot(clip, sound * volume);
}

void SoundPlayer::PlayOpenClick() { PlayOneShot(clickOpenAudioClip, DEFAULT_VOLUME); }
void SoundPlayer::PlayCloseClick() { PlayOneShot(clickCloseAudioClip, DEFAULT_VOLUME); }
