#include "globe/PersistedSlider.h"

#include "engine/PrefStore.h"

namespace Earth::Rotation {

void PersistedSlider::OnStart() {
  const float lowest = slider ? slider->MinValue() : DefaultValue();
  const float highest = slider ? slider->MaxValue() : DefaultValue();
  // NOTE: a stored value outside the slider's range is a damaged one (the slider only stores
  // values it clamped).
  SetValue(engine::PrefStore::GetFloat(key_, DefaultValue(), lowest, highest));
}

void PersistedSlider::OnValueChanged(float value) {
  engine::PrefStore::SetFloat(key_, value);
  changed_().Raise(value);
}

}  // namespace Earth::Rotation
