#include "engine/ui/Button.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::IsInteractable(Owner()); }

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace engine
