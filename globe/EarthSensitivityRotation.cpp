#include "globe/EarthSensitivityRotation.h"

#include "app/Definitions.h"
#include "engine/PerRun.h"
#include "engine/PrefStore.h"

namespace Earth::Rotation {
namespace {
struct SensitivityEvent {
  engine::Event<float> changed;
};
}  // namespace

engine::Event<float>& EarthSensitivityRotation::OnSensitivityChanged() {
  return engine::PerRun<SensitivityEvent>().changed;
}

void EarthSensitivityRotation::OnStart() {
  SetValue(engine::PrefStore::GetFloat(Definitions::EARTH_SENSITIVITY_PREFS_KEY, settingsConfig->MouseSensitivity));
}

void EarthSensitivityRotation::OnValueChanged(float value) {
  engine::PrefStore::SetFloat(Definitions::EARTH_SENSITIVITY_PREFS_KEY, value);
  OnSensitivityChanged().Raise(value);
}

}  // namespace Earth::Rotation
