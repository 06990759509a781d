#include "globe/AuraScaleController.h"

#include "engine/SceneObject.h"

void AuraScaleController::OnUpdate() {
  if (!zoomController || !particles_) return;
  const float s = zoomController->CurrentZoomScale();
  const float size = s < MID_ZOOM_VALUE ? engine::Lerp(minValue, midValue, 2 * s)
                                        : engine::Lerp(midValue, maxValue, (s - POST_MID_ZOOM_VALUE) * 2);
  particles_->maxParticleSize = size * sizeUnit;
}
