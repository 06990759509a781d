#include "ui/FitInParent.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

void FitInParent::OnEnable() { Apply(); }

void FitInParent::OnUpdate() {
  const auto* rect = GetComponent<engine::RectTransform>();
  const engine::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
  if (parent && engine::Vector2(parent->LocalRect().width, parent->LocalRect().height) != parentSize_) Apply();
}

void FitInParent::Apply() {
  auto* rect = GetComponent<engine::RectTransform>();
  const engine::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
  if (!parent) return;
  parentSize_ = {parent->LocalRect().width, parent->LocalRect().height};
  const engine::Vector2 room = glm::max(parentSize_ - 2.0f * margin, engine::Vector2(0, 0));
  const engine::Vector2 fitted = glm::min(size, room);
  rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
  rect->offsetMin = -fitted / 2.0f;
  rect->offsetMax = fitted / 2.0f;
}
