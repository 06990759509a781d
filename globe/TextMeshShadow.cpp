#include "globe/TextMeshShadow.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

void TextMeshShadow::OnUpdate() {
  auto* shadow = Owner().GetComponent<engine::TextMesh>();
  const engine::Camera* camera = engine::Camera::Main();
  if (!shadow) return;
  if (!source || !camera || !source->IsActiveAndEnabled()) {
    shadow->alpha = 0;
    return;
  }
  shadow->text = source->text;
  shadow->font = source->font;
  shadow->characterSize = source->characterSize;
  shadow->facing = source->facing;
  shadow->minScreenPixels = source->minScreenPixels;
  shadow->maxScreenPixels = source->maxScreenPixels;
  shadow->alpha = source->alpha * opacity;
  const engine::Transform& eye = camera->GetTransform();
  const engine::Vector3 at = source->GetTransform().Position();
  const float distance = glm::dot(at - eye.Position(), eye.Forward());
  const float unitsPerPixel =
      2 * std::tan(glm::radians(camera->fieldOfView) / 2) * distance / static_cast<float>(engine::Screen::Height());
  GetTransform().SetPosition(at + (eye.Right() - eye.Up()) * (OFFSET_PIXELS * unitsPerPixel));
}
