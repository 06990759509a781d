#include "globe/EarthSpeedRotationController.h"

#include "app/Definitions.h"
#include "engine/PerRun.h"

namespace Earth::Rotation {
namespace {
struct SpeedEvent {
  engine::Event<float> changed;
};
}  // namespace

EarthSpeedRotationController::EarthSpeedRotationController()
    : PersistedSlider(Definitions::ROTATION_SPEED_PREFS_KEY, &OnEarthRotationSpeedChanged) {}

engine::Event<float>& EarthSpeedRotationController::OnEarthRotationSpeedChanged() {
  return engine::PerRun<SpeedEvent>().changed;
}

}  // namespace Earth::Rotation
