#include "ui/ReadAloudRateSlider.h"

#include "ui/ReadAloudButton.h"

void ReadAloudRateSlider::OnStart() {
  SetValue(ReadAloudButton::Rate());
}

void ReadAloudRateSlider::OnValueChanged(float value) { ReadAloudButton::SetRate(value); }
