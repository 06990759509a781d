#pragma once

#include "engine/Component.h"
#include "engine/ui/Slider.h"

// The base of every slider of the program: OnValueChanged for each change of its slider.
class AbstractSlider : public engine::Component {
 public:
  // The slider; when not set, the slider on the same object.
  engine::Ref<engine::Slider> slider;

  // Sets the slider's value (it clamps and reports a change like any other).
  virtual void SetValue(float value);

 protected:
  // A missing slider raises a null-reference error.
  void OnCreate() override;
  virtual void OnValueChanged(float value) = 0;
};
