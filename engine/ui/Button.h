#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/StateTint.h"

namespace engine {

// Raises onClick for a click while it (and every canvas group above it) is interactable. Its
// graphic brightens while the pointer is over it and darkens while it is held.
class Button : public Component,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler,
               public PointerDownHandler,
               public PointerUpHandler {
 public:
  bool interactable = true;
  Event<> onClick;
  // The graphic that shows the state; the graphic on the same object when not set.
  Ref<Graphic> targetGraphic;

  bool IsInteractable() const;
  // A press from the keyboard: the same click as the pointer's.
  void Press();

  void OnPointerClick(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  void ShowState();

  bool hovered_ = false;
  bool held_ = false;
  StateTint tint_;
};

}  // namespace engine
