#pragma once

#include "engine/ui/Animator.h"
#include "ui/AbstractCanvasView.h"

// The settings panel: its animator slides it in and out, and the object is deactivated 1.5 s
// of real time after closing (a reopening meanwhile cancels that).
class SettingsCanvasView : public AbstractCanvasView {
 public:
  static constexpr const char* ANIMATOR_ACTIVE_KEY = "IsActive";
  static constexpr float SET_INACTIVE_DELAY = 1.5f;
  engine::Ref<engine::Animator> settingsPanelAnimator;

  void ShowView() override;
  // Does not raise CanvasClosed.
  void CloseView() override;

 private:
  engine::Routine SetInactiveLater();
  engine::RoutineId delay_ = 0;
};
