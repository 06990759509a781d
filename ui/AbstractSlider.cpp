#include "ui/AbstractSlider.h"

#include "engine/SceneObject.h"

void AbstractSlider::SetValue(float value) {
  if (slider) slider->SetValue(value);
}

void AbstractSlider::OnCreate() {
  if (!slider) slider = Owner().GetComponent<engine::Slider>();
  if (!slider) throw engine::NullReferenceError("no slider on \"" + Owner().Name() + "\"");
  Listen(slider->onValueChanged, [this](float v) { OnValueChanged(v); });
}
