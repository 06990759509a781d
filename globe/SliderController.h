#pragma once

#include <memory>

#include "engine/ui/PointerEvents.h"
#include "globe/EarthRotationModel.h"
#include "globe/MovementAction.h"
#include "ui/AbstractSlider.h"

namespace Earth::Rotation {

// The rotation slider: while pressed, its value is the globe's angle about the axis; between
// presses it shows that angle.
class SliderController : public AbstractSlider, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  static constexpr float MIN_ANGLE = 0.1f;
  static constexpr float MAX_ANGLE = 359.9f;
  engine::Ref<EarthRotationModel> earthRotationModel;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnValueChanged(float value) override;

 private:
  std::shared_ptr<MovementAction> movementAction_;
};

}  // namespace Earth::Rotation
