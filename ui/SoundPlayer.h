#pragma once

#include "app/Singleton.h"
#include "engine/audio/AudioSource.h"

// Plays the interface clicks at the user's sound volume, and follows the music volume.
class SoundPlayer : public Singleton<SoundPlayer> {
 public:
  static constexpr float DEFAULT_VOLUME = 1;
  engine::Ref<engine::AudioSource> musicAudiosource, soundsAudiosource;
  engine::AudioClip clickOpenAudioClip, clickCloseAudioClip;

  // Only while the stored sound volume is above 0, at that volume × `volume`.
  void PlayOneShot(const engine::AudioClip& clip, float volume);
  void PlayOpenClick();
  void PlayCloseClick();
  void ChangeMusicVolume();

 protected:
  void OnCreate() override;
};

enum class AudioType { Open = 0, Close = 1, Custom = 2 };
