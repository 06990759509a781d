#pragma once

#include "engine/Component.h"
#include "engine/Screen.h"
#include "ui/SettingsCanvasView.h"

// Opens and closes the settings panel; a screen size changed while it was open is reported
// when it closes.
class SettingsPanelController : public engine::Component {
 public:
  engine::Ref<SettingsCanvasView> settingsPanelView;

  void Open();
  void Close();

 protected:
  // Escape or a press outside closes the panel like Close.
  void OnStart() override;

 private:
  void ReportResolution();
  engine::Screen::Resolution resolution;
};
