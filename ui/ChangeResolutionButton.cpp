#include "ui/ChangeResolutionButton.h"

#include "ui/ScreenResolutionController.h"

void ChangeResolutionButton::OnButtonClicked() {
  if (ScreenResolutionController::Resolutions().empty()) return;
  const int step = buttonAction == ButtonAction::IncreaseResolution ? STEP : -STEP;
  ScreenResolutionController::SetCurrentResolutionID(ScreenResolutionController::CurrentResolutionID() + step);
  ScreenResolutionController::SetResolution(ScreenResolutionController::CurrentResolutionID());
}
