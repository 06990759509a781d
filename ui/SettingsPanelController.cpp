#include "ui/SettingsPanelController.h"

#include "services/analytics/EventLogger.h"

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
  if (Analytics::EventLogger::Instance()) Analytics::EventLogger::LogEvent(Analytics::EventLogger::SCREEN_PROPERTIES);
}
