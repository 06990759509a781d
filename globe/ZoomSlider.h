#pragma once

#include "engine/Event.h"
#include "ui/AbstractSlider.h"

// The zoom slider, 0 (farthest) to 1 (nearest).
class ZoomSlider : public AbstractSlider {
 public:
  engine::Event<float> OnZoomValueChanged;

 protected:
  void OnValueChanged(float value) override { OnZoomValueChanged.Raise(value); }
};
