#include "globe/LabelBackdrop.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/TextMesh.h"

void LabelBackdrop::OnUpdate() {
  if (!material) return;
  material->color.a = 0;
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Transform* parent = GetTransform().Parent();
  auto* label = parent ? parent->Owner().GetComponent<engine::TextMesh>() : nullptr;
  const auto* group = Owner().GetComponent<engine::CanvasGroup>();
  if (!camera || !label || !layout || !group) return;
  layout->SetPreferred(group->alpha > 0 ? label : nullptr);
  const engine::Rect rect = layout->ScreenRect(*label);
  if (rect.width <= 0) return;
  engine::Transform& self = GetTransform();
  const engine::Transform& eye = camera->GetTransform();
  const float distance = glm::dot(self.Position() - eye.Position(), eye.Forward());
  const float pixelsPerUnit = static_cast<float>(engine::Screen::Height()) /
                              (2 * std::tan(glm::radians(camera->fieldOfView) / 2));
  const float unitsPerPixel = distance / pixelsPerUnit;
  self.SetRotation(eye.Rotation());
  const engine::Vector3 parentScale = parent->LossyScale();
  self.SetLocalScale({rect.width * unitsPerPixel / parentScale.x, rect.height * unitsPerPixel / parentScale.y, 1});
  material->color.a = opacity * group->alpha * label->alpha;
}
