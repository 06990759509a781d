#pragma once

#include "engine/Component.h"
#include "engine/audio/AudioSource.h"

// Plays the ship's sound through the source of its first child, again and again, a random
// time between minTime and maxTime seconds of game time apart.
class SoundObjectsController : public engine::Component {
 public:
  engine::AudioClip ship;
  float minTime = 5;
  float maxTime = 20;

 protected:
  void OnStart() override;

 private:
  engine::Routine PlayShip();
};
