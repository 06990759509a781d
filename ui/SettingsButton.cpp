#include "ui/SettingsButton.h"

void SettingsButton::OnButtonClicked() {
  if (!settingsPanel) return;
  buttonAction == ButtonAction::Close ? settingsPanel->Close() : settingsPanel->Open();
}
