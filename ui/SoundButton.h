#pragma once

#include "engine/audio/AudioSource.h"
#include "ui/AbstractButton.h"
#include "ui/SoundPlayer.h"

// A button that plays the opening, the closing or its own click.
class SoundButton : public AbstractButton {
 public:
  AudioType audiotype = AudioType::Open;
  engine::AudioClip audioclip;

 protected:
  void OnButtonClicked() override;
};
