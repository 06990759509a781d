#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Canvas.h"

// Fades its canvas group in and out, a step a frame on real time, and announces the end.
class AbstractRendererView : public engine::Component {
 public:
  static constexpr float SPEED = 0.13f;
  static constexpr float DELAY = 0;
  static constexpr float INVOKE_DELAY = 0.1f;
  static constexpr float ACTIVE = 1;
  static constexpr float INACTIVE = 0;

  engine::Ref<engine::CanvasGroup> CanvasGroupRenderer;
  engine::Event<> AnimationEnd;

  // The argument is not used.
  virtual void ShowView(int item = 0);
  virtual void CloseView();
  virtual void SetVisible(bool visible);
  virtual void SetRenderer();

 protected:
  void OnCreate() override;

 private:
  engine::Routine Fade(float target);
  engine::RoutineId fade_ = 0;
};
