#pragma once
// Makes a layer button pulse, with a glow behind it, until its layer is chosen; the pulse comes
// back `delay` seconds after the layer is left. Disabled (as an idle rest does), the button
// stands still at its size, without the glow; enabled again, the pulse goes on.

#include <optional>

#include "content/ButtonChangeLayer.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class AnimationPopupNewLayer : public engine::Component {
 public:
  engine::Ref<ButtonChangeLayer> buttonChangeLayer;
  engine::Ref<engine::RectTransform> buttonLayerRectTransform;
  engine::Ref<engine::Image> imageBackground;  // the glow
  float delay = 300;
  float maxScale = 2;
  engine::Vector3 newScale{1, 1, 1};  // the scale last applied

  // True (the layer was chosen) stops the pulse; false starts it after `delay` unless one runs.
  void ControlRoutine(bool status);
  bool IsPulsing() const { return IsRoutineRunning(routine_); }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr float START_DELAY = 0.01f;
  static constexpr float STEP = 0.005f;

  engine::Routine Pulse(float startDelay);
  void Rest();
  void ApplyScale(float scale);
  engine::RoutineId routine_ = 0;
  bool shown_ = false;           // the pulse is under way, past its delay
  std::optional<float> resume_;  // the delay of the pulse to go on with once enabled
};
