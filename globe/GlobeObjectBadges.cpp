#include "globe/GlobeObjectBadges.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Collider.h"
#include "engine/SceneObject.h"

void GlobeObjectBadges::OnStart() {
  if (!globe) return;
  const engine::Transform& g = globe->GetTransform();
  const engine::Quaternion globeInverse = glm::inverse(g.Rotation());
  for (const Entry& e : entries) {
    Place place{};
    if (e.object && e.badge && e.badge->GetTransform().Parent()) {
      const engine::Transform& t = e.object->GetTransform();
      place.position = g.InverseTransformPoint(t.Position());
      place.up = globeInverse * t.Forward();
      place.badgeParentInverse = glm::inverse(globeInverse * e.badge->GetTransform().Parent()->Rotation());
    }
    places_.push_back(place);
  }
}

namespace {

constexpr float SMALLEST_SCALE = 0.25f;  // a marker shrunk further is hidden

// How far inside the globe's outline, seen from the eye, the point lies (radians; < 0 outside).
float InsideOutline(const engine::Vector3& point, const engine::Vector3& eye, float radius) {
  const float outline = std::asin(std::min(1.0f, radius / glm::length(eye)));
  const float cosine = glm::dot(glm::normalize(point - eye), glm::normalize(-eye));
  return outline - std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

}  // namespace

void GlobeObjectBadges::OnUpdate() {
  if (!mainCamera) mainCamera = engine::Camera::Main();
  if (!mainCamera || !globe || places_.size() != entries.size()) return;
  const engine::Transform& g = globe->GetTransform();
  const engine::Transform& eye = mainCamera->GetTransform();
  const engine::Vector3 eyeOnGlobe = g.InverseTransformPoint(eye.Position());
  // The camera's own rotation turns a badge (facing −z) towards it, upright on the screen.
  const engine::Quaternion facingOnGlobe = glm::inverse(g.Rotation()) * eye.Rotation();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    if (!e.object || !e.marker || !e.badge) continue;
    const Place& p = places_[i];
    float scale = 1;
    if (markerHeight > 0) {
      const float radius = glm::length(p.position);
      const float foot = InsideOutline(p.position, eyeOnGlobe, radius);
      const float top = InsideOutline(p.position + p.up * markerHeight, eyeOnGlobe, radius);
      if (top < 0) scale = foot > 0 ? foot / (foot - top) : 0;
    }
    const bool seen = glm::dot(p.up, eyeOnGlobe - p.position) > 0 && scale >= SMALLEST_SCALE;
    if (seen) e.marker->GetTransform().SetLocalScale(engine::Vector3(scale));
    if (e.marker->ActiveSelf() != seen) {
      e.marker->SetActive(seen);
      if (auto* collider = e.object->GetComponent<engine::Collider>()) collider->SetEnabled(seen);
    }
    if (seen) e.badge->GetTransform().SetLocalRotation(p.badgeParentInverse * facingOnGlobe);
  }
}
