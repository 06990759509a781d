#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"

// On the tap catcher: the mouse wheel over the globe steps the zoom slider, a notch at a time.
class ZoomWheel : public engine::Component, public engine::ScrollHandler {
 public:
  engine::Ref<engine::Slider> zoomSlider;
  float stepPerNotch = 0.1f;

  void OnScroll(const engine::PointerEventData& data) override {
    if (zoomSlider) zoomSlider->SetValue(zoomSlider->Value() + data.scrollDelta.y * stepPerNotch);
  }
};
