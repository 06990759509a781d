#include "engine/ui/Button.h"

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
  const bool active = IsInteractable() && (hovered_ || held_);
  tint_.Show(targetGraphic.Get(), !active ? 1 : held_ ? StateTint::HELD : StateTint::HOVER);
}

}  // namespace engine
