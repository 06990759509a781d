#pragma once
// Pointer events of an element as engine events, for wiring by a scene builder.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class PointerEventRelay : public Component,
                          public PointerEnterHandler,
                          public PointerExitHandler,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public PointerClickHandler {
 public:
  Event<const PointerEventData&> Entered, Exited, Pressed, Released, Clicked;

  void OnPointerEnter(const PointerEventData& d) override { Entered.Raise(d); }
  void OnPointerExit(const PointerEventData& d) override { Exited.Raise(d); }
  void OnPointerDown(const PointerEventData& d) override { Pressed.Raise(d); }
  void OnPointerUp(const PointerEventData& d) override { Released.Raise(d); }
  void OnPointerClick(const PointerEventData& d) override { Clicked.Raise(d); }
};

}  // namespace engine
