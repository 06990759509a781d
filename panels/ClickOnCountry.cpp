#include "panels/ClickOnCountry.h"

#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Whether the ray from the centre along `direction` crosses the triangle (Möller–Trumbore).
bool Crosses(const engine::Vector3& direction, const engine::Vector3& a, const engine::Vector3& b,
             const engine::Vector3& c) {
  const engine::Vector3 e1 = b - a, e2 = c - a;
  const engine::Vector3 p = glm::cross(direction, e2);
  const float det = glm::dot(e1, p);
  if (std::abs(det) < 1e-12f) return false;
  const engine::Vector3 t = -a;
  const float u = glm::dot(t, p) / det;
  if (u < 0 || u > 1) return false;
  const engine::Vector3 q = glm::cross(t, e1);
  const float v = glm::dot(direction, q) / det;
  return v >= 0 && u + v <= 1 && glm::dot(e2, q) / det > 0;
}

}  // namespace

std::string ClickOnCountry::CountryAt(const engine::Vector3& direction) const {
  if (!countrySelector) return {};
  for (const auto& country : countrySelector->CountriesData()) {
    if (!country || !country->countryObject) continue;
    const auto* renderer = country->countryObject->GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->mesh) continue;
    const auto& positions = renderer->mesh->positions;
    const auto& indices = renderer->mesh->indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
      if (Crosses(direction, positions[indices[i]], positions[indices[i + 1]], positions[indices[i + 2]]))
        return country->defaultName;
  }
  return {};
}

void ClickOnCountry::OnDrag(const engine::PointerEventData&) { isDragging_ = true; }
void ClickOnCountry::OnEndDrag(const engine::PointerEventData&) { isDragging_ = false; }

void ClickOnCountry::OnPointerClick(const engine::PointerEventData&) {
  if (isDragging_ || !earth || !countryInfoPanel) return;
  engine::Camera* camera = mainCamera ? mainCamera.Get() : engine::Camera::Main();
  if (!camera) return;
  engine::RaycastHit hit;
  const engine::Vector2 pointer = engine::Input::PointerPosition();
  if (!engine::Physics::Raycast(camera->ScreenPointToRay({pointer, 0}), hit, RAY_LENGTH)) return;
  // A sight or an animal in the way is theirs; only the bare globe is the country's.
  if (&hit.collider->Owner() != earth.Get()) return;
  const std::string name = CountryAt(glm::normalize(hit.point - earth->GetTransform().Position()));
  if (!name.empty()) countryInfoPanel->ShowPanel(name);
}
