#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateTint.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value in [min, max] set by pressing or dragging along the element; onValueChanged reports
// actual changes only. The handle sits at the value (its anchors), the fill reaches it.
class Slider : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  bool interactable = true;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> handleRect;
  Ref<RectTransform> fillRect;
  Event<float> onValueChanged;

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  // Sets the range; the value is brought into it (a change is reported).
  void SetRange(float min, float max);
  void SetMinValue(float min) { SetRange(min, max_); }
  void SetMaxValue(float max) { SetRange(min_, max); }
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as a fraction of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 protected:
  void OnCreate() override { UpdateVisuals(); }

 private:
  void Set(float value, bool notify);
  float Clamped(float value) const;
  void SetFromPointer(Vector2 screen);
  void UpdateVisuals();
  bool Reversed() const;
  int Axis() const;

  StateTint handleTint_;  // the handle darkens while the slider is held
  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace engine
