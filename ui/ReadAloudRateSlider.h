#pragma once
// The speech-rate slider of the settings: the stored rate, kept for the next text read aloud.

#include "ui/AbstractSlider.h"

class ReadAloudRateSlider : public AbstractSlider {
 public:
  // The slider's range (set before this is added): half the voice's speed for young listeners,
  // up to a little faster than it.
  static constexpr float MIN_RATE = 0.5f, MAX_RATE = 1.3f;

 protected:
  void OnStart() override;
  void OnValueChanged(float value) override;
};
