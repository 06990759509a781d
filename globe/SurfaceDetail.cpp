#include "globe/SurfaceDetail.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

namespace {
// Segments round the equator of each sphere; it has half as many rings.
constexpr int SPHERE_SEGMENTS[] = {24, 32, 48, 64, 96, 128};
}  // namespace

std::vector<SurfaceDetail::Level> SurfaceDetail::SphereLevels(float radius) {
  std::vector<Level> levels;
  for (const int segments : SPHERE_SEGMENTS) {
    // A facet's middle lies r·(1 − cos(π/segments)) inside the sphere.
    const float sagitta = 1 - std::cos(3.14159265f / static_cast<float>(segments));
    levels.push_back({UNSEEN_PIXELS / sagitta, engine::Mesh::Sphere(radius, segments, segments / 2)});
  }
  levels.back().upToPixels = std::numeric_limits<float>::infinity();
  return levels;
}

void SurfaceDetail::Add(engine::MeshRenderer& renderer, std::vector<Level> levels) {
  parts_.push_back({engine::Ref<engine::MeshRenderer>(&renderer), std::move(levels)});
  chosenFor_ = -1;
}

float SurfaceDetail::PixelRadius() const {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return 0;
  const engine::Transform& t = GetTransform();
  const float r = radius * std::abs(t.LossyScale().x);
  const float d = glm::length(camera->GetTransform().Position() - t.Position());
  if (d <= r) return 0;
  // The tangent of the angle the globe's limb makes with its centre, in pixels of screen height.
  const float tangent = r / std::sqrt(d * d - r * r);
  return tangent * camera->ProjectionMatrix()[1][1] * static_cast<float>(engine::Screen::Height()) / 2;
}

void SurfaceDetail::Choose() {
  const float pixels = PixelRadius();
  const int rounded = static_cast<int>(std::lround(pixels));
  if (rounded == chosenFor_) return;
  chosenFor_ = rounded;
  for (const Part& part : parts_) {
    if (!part.renderer || part.levels.empty()) continue;
    std::size_t i = 0;
    while (i + 1 < part.levels.size() && part.levels[i].upToPixels < pixels) ++i;
    if (part.renderer->mesh != part.levels[i].mesh) part.renderer->mesh = part.levels[i].mesh;
  }
}
