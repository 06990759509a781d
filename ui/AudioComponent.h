#pragma once

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"

namespace AudioManagement {

// An effect source and its volume at full sound volume.
struct AudioComponent {
  engine::Ref<engine::AudioSource> audio;
  float maxVolume = 1;
};

}  // namespace AudioManagement
