#include "globe/EarthSpeedRotationController.h"

#include "app/Definitions.h"
#include "engine/PerRun.h"
#include "engine/PrefStore.h"

namespace Earth::Rotation {
namespace {
struct SpeedEvent {
  engine::Event<float> changed;
};
}  // namespace

engine::Event<float>& EarthSpeedRotationController::OnEarthRotationSpeedChanged() {
  return engine::PerRun<SpeedEvent>().changed;
}

void EarthSpeedRotationController::OnStart() {
  SetValue(engine::PrefStore::GetFloat(Definitions::ROTATION_SPEED_PREFS_KEY, 0));
}

void EarthSpeedRotationController::OnValueChanged(float value) {
  engine::PrefStore::SetFloat(Definitions::ROTATION_SPEED_PREFS_KEY, value);
  OnEarthRotationSpeedChanged().Raise(value);
}

}  // namespace Earth::Rotation
