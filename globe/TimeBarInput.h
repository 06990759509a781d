#pragma once
// The time bar as a control: a press or a drag on it turns the globe to that time of day (the bar
// reads the angle about the axis as the time, midnight at its left end).

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "globe/EarthRotationModel.h"
#include "globe/MovementAction.h"

namespace Earth::Rotation {

class TimeBarInput : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::DragHandler,
                     public engine::PointerUpHandler {
 public:
  static constexpr float MIN_ANGLE = 0.1f;
  static constexpr float MAX_ANGLE = 359.9f;
  engine::Ref<EarthRotationModel> earthRotationModel;
  engine::Ref<engine::RectTransform> bar;  // the drawn bar, whose ends are the day's

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

 private:
  void TurnTo(engine::Vector2 pointer);

  std::shared_ptr<MovementAction> movementAction_;
};

}  // namespace Earth::Rotation
