#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::IsInteractable(Owner()); }

void Button::Press() {
  if (IsInteractable()) onClick.Raise();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::OnPointerEnter(const PointerEventData&) {
  hovered_ = true;
  ShowState();
}

void Button::OnPointerExit(const PointerEventData&) {
  hovered_ = false;
  ShowState();
}

void Button::OnPointerDown(const PointerEventData&) {
  held_ = true;
  ShowState();
}

void Button::OnPointerUp(const PointerEventData&) {
  held_ = false;
  ShowState();
}

void Button::OnDisable() {
  hovered_ = held_ = false;
  ShowState();
}

void Button::ShowState() {
  if (!targetGraphic) targetGraphic = Owner().GetComponent<Graphic>();
  if (!targetGraphic) return;
  const bool active = IsInteractable() && (hovered_ || held_);
  if (!active) {
    if (tinted_) targetGraphic->color = baseColor_;
    tinted_ = false;
    return;
  }
  // NOTE: the base colour is taken when the tint begins, so colours set by others while the
  // button rests are kept.
  if (!tinted_) baseColor_ = targetGraphic->color;
  tinted_ = true;
  const float tint = held_ ? PRESSED_TINT : HOVER_TINT;
  const Vector3 rgb = glm::min(Vector3(baseColor_) * tint, Vector3(1));
  targetGraphic->color = Vector4(rgb, baseColor_.a);
}

}  // namespace engine
