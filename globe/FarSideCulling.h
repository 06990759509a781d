#pragma once
// Turns off the renderers of parts of the globe's surface (the tiles of the border lines) that
// face away from the camera, so the far side costs nothing to draw.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/MeshRenderer.h"

class FarSideCulling : public engine::Component {
 public:
  engine::Vector3 globeCenter{0, 0, 0};

  // A part whose points lie within `radius` radians of the direction `centre` (in the part's own
  // space) from the globe's centre.
  void Add(engine::MeshRenderer& renderer, engine::Vector3 centre, float radius);
  // Shows the parts facing the camera now (it also runs every frame).
  void Cull();

 protected:
  void OnUpdate() override { Cull(); }

 private:
  struct Part {
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Vector3 centre;
    float sinRadius;
  };
  std::vector<Part> parts_;
};
