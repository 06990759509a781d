#pragma once

#include "engine/Component.h"
#include "engine/audio/AudioSource.h"

namespace AudioManagement {

// Registers one effect source with the audio controller when it starts.
class SoundValueEdit : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  float maxValue = 0.5f;

 protected:
  void OnStart() override;
};

}  // namespace AudioManagement
