#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Scrolls its content vertically inside the viewport by drag and wheel. Dragged past an end,
// the content follows by half and springs back (elastic) when let go; a flick coasts on.
class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler,
                   public ScrollHandler {
 public:
  Ref<RectTransform> content;   // anchored to the viewport's top
  Ref<RectTransform> viewport;  // null: this element
  float elasticity = 0.1f;      // seconds (real time) to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 30;     // units per wheel step
  Event<Vector2> onValueChanged;    // (0, vertical normalized position)

  // 1 at the top, 0 at the bottom.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  // How far the content is scrolled down from the top, in units.
  float Offset() const;

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void OnScroll(const PointerEventData& data) override;

 protected:
  void OnUpdate() override;

 private:
  RectTransform* View() const;
  float MaxOffset() const;
  void SetOffset(float offset);
  float UnitsPerPixel() const;

  bool dragging_ = false;
  float velocity_ = 0;     // units per second
  float springSpeed_ = 0;  // for the elastic return
};

}  // namespace engine
