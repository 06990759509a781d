#include "content/AnimationPopupNewLayer.h"

#include "engine/SceneObject.h"

void AnimationPopupNewLayer::OnStart() {
  Rest();
  if (!IsRoutineRunning(routine_)) routine_ = StartRoutine(Pulse(START_DELAY));
  if (buttonChangeLayer) Listen(buttonChangeLayer->onChangeLayer, [this](bool status) { ControlRoutine(status); });
}

void AnimationPopupNewLayer::OnEnable() {
  if (!resume_) return;
  routine_ = StartRoutine(Pulse(*resume_));
  resume_.reset();
}

void AnimationPopupNewLayer::OnDisable() {
  if (IsRoutineRunning(routine_)) resume_ = shown_ ? START_DELAY : delay;
  StopRoutine(routine_);
  Rest();
}

void AnimationPopupNewLayer::ControlRoutine(bool status) {
  if (status) {
    StopRoutine(routine_);
    resume_.reset();
    Rest();
  } else if (!IsActiveAndEnabled()) {
    if (!resume_) resume_ = delay;
  } else if (!IsRoutineRunning(routine_)) {
    routine_ = StartRoutine(Pulse(delay));
  }
}

void AnimationPopupNewLayer::Rest() {
  shown_ = false;
  ApplyScale(1);
  if (imageBackground) imageBackground->Owner().SetActive(false);
}

void AnimationPopupNewLayer::ApplyScale(float scale) {
  newScale = engine::Vector3(scale);
  if (buttonLayerRectTransform) buttonLayerRectTransform->GetTransform().SetLocalScale(newScale);
  if (imageBackground) imageBackground->GetTransform().SetLocalScale(newScale);
}

// Grows and shrinks between 1 and maxScale, turning at either end without applying that frame.
engine::Routine AnimationPopupNewLayer::Pulse(float startDelay) {
  co_await engine::Seconds(startDelay);
  if (buttonChangeLayer) buttonChangeLayer->ChangeImage(true);
  if (imageBackground) imageBackground->Owner().SetActive(true);
  shown_ = true;
  float scale = 1;
  float step = STEP;
  while (IsActiveAndEnabled()) {
    co_await engine::EndOfFrame();
    scale += step;
    if (scale < 1 || scale > maxScale) {
      step = -step;
      continue;
    }
    ApplyScale(scale);
  }
}
