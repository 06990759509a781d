/*
 * Each overload packs one kind of component into a tuple, so two states can be compared with a
 * single ==. The tuples mostly hold references to the component's own fields, so they must not
 * outlive it.
 */
#pragma once
// The fields the camera's view of a draw list is built from, per kind of component.

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

inline auto ComparedFields(const Camera& c) {
  return std::tie(c.fieldOfView, c.nearClip, c.farClip, c.background, c.clearColor);
}
inline auto ComparedFields(const Light& l) { return std::tie(l.type, l.color, l.intensity, l.ambient); }
inline auto ComparedFields(const MeshRenderer& r) {
  // Static because the returned tuple keeps a reference to it; the bool beside it still tells no
  // material from a default one.
  static const Material NONE;
  return std::tuple<const std::shared_ptr<Mesh>&, std::uint64_t, bool, const Material&>(
      r.mesh, r.mesh ? r.mesh->version : 0, r.material != nullptr, r.material ? *r.material : NONE);
}
inline auto ComparedFields(const ParticleEffect& p) {
  return std::tie(p.color, p.maxParticleSize, p.hiddenRadius, p.playing);
}
inline auto ComparedFields(const TextMesh& t) {
  return std::tie(t.text, t.characterSize, t.color, t.font, t.facing, t.minScreenPixels, t.maxScreenPixels, t.alpha);
}

}  // namespace engine
