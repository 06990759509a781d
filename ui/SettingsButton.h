#pragma once

#include "ui/AbstractButton.h"
#include "ui/SettingsPanelController.h"

// Opens or closes the settings panel.
class SettingsButton : public AbstractButton {
 public:
  enum class ButtonAction { Show = 0, Close = 1 };
  engine::Ref<SettingsPanelController> settingsPanel;
  ButtonAction buttonAction = ButtonAction::Show;

 protected:
  void OnButtonClicked() override;
};
