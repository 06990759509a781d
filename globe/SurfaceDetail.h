#pragma once
// Gives the globe and what lies on its surface the detail their size on the screen needs: each
// part has meshes from coarse to fine, each good up to a radius of the globe in pixels; the
// coarsest one that is good enough is drawn. A small globe so costs a fraction of a large one.

#include <limits>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

class SurfaceDetail : public engine::Component {
 public:
  struct Level {
    float upToPixels = std::numeric_limits<float>::infinity();  // the globe's radius it serves
    std::shared_ptr<engine::Mesh> mesh;                         // null: nothing to draw
  };
  // Less than this many pixels between a mesh and the true shape does not show.
  static constexpr float UNSEEN_PIXELS = 0.5f;
  float radius = 1;  // the globe's, in its own units

  // Spheres of the radius, from coarse to fine, each where its facets stay within the unseen.
  static std::vector<Level> SphereLevels(float radius);

  // Levels from coarse to fine; the last serves every size.
  void Add(engine::MeshRenderer& renderer, std::vector<Level> levels);
  // The globe's radius on the screen, in pixels (0 without a camera or with the camera inside).
  float PixelRadius() const;
  // Puts the meshes for the globe's size now in place (it also runs every frame).
  void Choose();

 protected:
  void OnUpdate() override { Choose(); }

 private:
  struct Part {
    engine::Ref<engine::MeshRenderer> renderer;
    std::vector<Level> levels;
  };
  std::vector<Part> parts_;
  int chosenFor_ = -1;  // the pixel radius the meshes in place were chosen for, rounded
};
