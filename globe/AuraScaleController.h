#pragma once

#include "engine/Component.h"
#include "engine/render/MeshRenderer.h"
#include "globe/ZoomController.h"

// Grows the globe's aura with the zoom.
class AuraScaleController : public engine::Component {
 public:
  static constexpr float MID_ZOOM_VALUE = 0.5f;
  static constexpr float POST_MID_ZOOM_VALUE = 0.5f;
  engine::Ref<ZoomController> zoomController;
  float minValue = 0.9f, midValue = 1.21f, maxValue = 1.85f;
  // World units per unit of maximum particle size (the aura's scale in the scene).
  float sizeUnit = 1;

 protected:
  void OnCreate() override { particles_ = Owner().GetComponent<engine::ParticleEffect>(); }
  void OnUpdate() override;

 private:
  engine::Ref<engine::ParticleEffect> particles_;
};
