#pragma once

#include "engine/Component.h"
#include "engine/audio/AudioSource.h"

// On a music source: its volume follows the music slider while enabled.
class MusicController : public engine::Component {
 public:
  // The source of the controller created last.
  static engine::Ref<engine::AudioSource>& audioPlayer();
  static void Pause();
  static void Play();

 protected:
  void OnCreate() override;
  void OnEnable() override;
};
