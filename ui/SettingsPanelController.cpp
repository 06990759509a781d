#include "ui/SettingsPanelController.h"

#include "ui/UsageReports.h"

namespace {
engine::Screen::Resolution ScreenNow() { return {engine::Screen::Width(), engine::Screen::Height(), 0}; }
}  // namespace

void SettingsPanelController::OnStart() {
  if (settingsPanelView) Listen(settingsPanelView->Dismissed, [this] { ReportResolution(); });
}

void SettingsPanelController::Open() {
  if (settingsPanelView) settingsPanelView->ShowView();
  resolution = ScreenNow();
}

void SettingsPanelController::Close() {
  if (settingsPanelView) settingsPanelView->CloseView();
  ReportResolution();
}

void SettingsPanelController::ReportResolution() {
  const engine::Screen::Resolution now = ScreenNow();
  if (now.width == resolution.width && now.height == resolution.height) return;
  resolution = now;
  if (UsageReports* reports = UsageReports::Installed()) reports->ScreenChanged();
}
