#include "globe/GlobeObjectBadges.h"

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
    const bool seen = glm::dot(p.up, eyeOnGlobe - p.position) > 0;
    if (e.marker->ActiveSelf() != seen) {
      e.marker->SetActive(seen);
      if (auto* collider = e.object->GetComponent<engine::Collider>()) collider->SetEnabled(seen);
    }
    if (seen) e.badge->GetTransform().SetLocalRotation(p.badgeParentInverse * facingOnGlobe);
  }
}
