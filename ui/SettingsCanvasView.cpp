#include "ui/SettingsCanvasView.h"

#include "engine/SceneObject.h"

void SettingsCanvasView::ShowView() {
  StopRoutine(delay_);
  Owner().SetActive(true);
  SetOpen(true);
  if (settingsPanelAnimator) settingsPanelAnimator->SetBool(ANIMATOR_ACTIVE_KEY, true);
}

void SettingsCanvasView::CloseView() {
  SetOpen(false);
  if (settingsPanelAnimator) settingsPanelAnimator->SetBool(ANIMATOR_ACTIVE_KEY, false);
  StopRoutine(delay_);
  // Closed before it ever ran (when created): at once.
  if (IsActiveAndEnabled())
    delay_ = StartRoutine(SetInactiveLater());
  else
    Owner().SetActive(false);
}

engine::Routine SettingsCanvasView::SetInactiveLater() {
  co_await engine::RealSeconds(SET_INACTIVE_DELAY);
  Owner().SetActive(false);
}
