#include "globe/GlobeObjectBadges.h"

#include "engine/Collider.h"
#include "engine/SceneObject.h"

void GlobeObjectBadges::OnUpdate() {
  if (!mainCamera) mainCamera = engine::Camera::Main();
  if (!mainCamera) return;
  // The camera's own rotation turns a badge (facing −z) towards it, upright on the screen.
  const engine::Quaternion facing = mainCamera->GetTransform().Rotation();
  const engine::Vector3 eye = mainCamera->GetTransform().Position();
  for (const Entry& e : entries) {
    if (!e.object || !e.marker || !e.badge) continue;
    const engine::Transform& t = e.object->GetTransform();
    const bool seen = glm::dot(t.Forward(), eye - t.Position()) > 0;
    if (e.marker->ActiveSelf() != seen) {
      e.marker->SetActive(seen);
      if (auto* collider = e.object->GetComponent<engine::Collider>()) collider->SetEnabled(seen);
    }
    if (seen) e.badge->GetTransform().SetRotation(facing);
  }
}
