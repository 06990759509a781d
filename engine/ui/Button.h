#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// Raises onClick for a click while it (and every canvas group above it) is interactable.
class Button : public Component, public PointerClickHandler {
 public:
  bool interactable = true;
  Event<> onClick;

  bool IsInteractable() const;
  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
