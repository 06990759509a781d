#include "globe/EarthSensitivityRotation.h"

#include "app/Definitions.h"
#include "engine/PerRun.h"

namespace Earth::Rotation {
namespace {
struct SensitivityEvent {
  engine::Event<float> changed;
};
}  // namespace

EarthSensitivityRotation::EarthSensitivityRotation()
    : PersistedSlider(Definitions::EARTH_SENSITIVITY_PREFS_KEY, &OnSensitivityChanged) {}

engine::Event<float>& EarthSensitivityRotation::OnSensitivityChanged() {
  return engine::PerRun<SensitivityEvent>().changed;
}

}  // namespace Earth::Rotation
