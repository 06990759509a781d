#include "ui/LayoutElementByRatio.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

void LayoutElementByRatio::OnEnable() { Apply(); }

void LayoutElementByRatio::OnUpdate() {
  const auto* rect = GetComponent<engine::RectTransform>();
  const engine::Vector2 size = rect ? engine::Vector2(rect->LocalRect().width, rect->LocalRect().height) : size_;
  if (size != size_ || GetTransform().Parent() != parent_) Apply();
}

void LayoutElementByRatio::Apply() {
  if (!layoutElement) layoutElement = GetComponent<engine::LayoutElement>();
  const auto* rect = GetComponent<engine::RectTransform>();
  parent_ = GetTransform().Parent();
  if (rect) size_ = {rect->LocalRect().width, rect->LocalRect().height};
  if (!layoutElement || !rect) return;
  switch (mode) {
    case AspectMode::WidthControlsHeight:
      if (engine::Approximately(aspect, 0)) aspect = 1;
      layoutElement->preferredHeight = size_.x / aspect;
      layoutElement->preferredWidth = -1;
      break;
    case AspectMode::HeightControlsWidth:
      layoutElement->preferredWidth = size_.y * aspect;
      layoutElement->preferredHeight = -1;
      break;
    default:
      layoutElement->preferredHeight = -1;
      layoutElement->preferredWidth = -1;
      break;
  }
}
