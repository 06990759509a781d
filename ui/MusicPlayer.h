#pragma once

#include "engine/Component.h"
#include "engine/audio/AudioSource.h"

// The music that lives across scene loads: the first one stays, a later one removes its object.
// Its source's volume follows the music slider while enabled.
class MusicPlayer : public engine::Component {
 public:
  // The stored instance, else the first one found in the loaded scenes.
  static MusicPlayer* Instance();
  void Play();
  void Stop();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::AudioSource> source_;
};
