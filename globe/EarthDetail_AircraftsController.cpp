#include "globe/EarthDetail_AircraftsController.h"

#include "engine/SceneObject.h"

namespace Earth::Rotation {

void EarthDetail_AircraftsController::OnFixedUpdate() { GetTransform().Rotate(rotation * speed); }

void EarthDetail_AircraftsController::SetDefaultRotation(bool playing) {
  if (!playing) defaultRotation = GetTransform().LocalRotation();
}

void EarthDetail_AircraftsController::ReturnToDefaultRotation() { GetTransform().SetLocalRotation(defaultRotation); }

}  // namespace Earth::Rotation
