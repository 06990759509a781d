#pragma once

#include <vector>

#include "app/Singleton.h"
#include "ui/AudioComponent.h"

namespace AudioManagement {

// Scales every registered effect source by the sound volume, at once when the slider moves.
class AudioController : public Singleton<AudioController> {
 public:
  static constexpr const char* SOUND_VOLUME_PREFS_KEY = "sound";
  static constexpr const char* MUSIC_PLAYER_NAME = "MusicPlayer";

  std::vector<AudioComponent> audioSources;
  float volume = 1;

  // Sets the source to volume × maxVolume and keeps it.
  void Add(const AudioComponent& component);
  // Every kept source but the music player's gets v × its maxVolume.
  void SetVolume(float v);

 protected:
  void OnCreate() override;
};

}  // namespace AudioManagement
