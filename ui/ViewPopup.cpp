#include "ui/ViewPopup.h"

#include "app/QuitManager.h"
#include "engine/PerRun.h"
#include "engine/SceneObject.h"
#include "services/analytics/EventManager.h"
#include "ui/EscapeOrder.h"

namespace {
struct Events {
  engine::Event<bool> shown;
};
}  // namespace

engine::Event<bool>& ViewPopup::OnShowPopup() { return engine::PerRun<Events>().shown; }

void ViewPopup::OnCreate() {
  Listen(QuitManager::OnEscape(), [this](bool& handled) {
    if (handled || !EscapeOrder::IsLast(*this)) return;
    Close();
    handled = true;
  });
  Close();
}

void ViewPopup::OnDestroy() { EscapeOrder::Closed(*this); }

void ViewPopup::Show() {
  OnShowPopup().Raise(true);
  Owner().SetActive(true);
  EscapeOrder::Opened(*this);
  if (settingsPanelAnimator) settingsPanelAnimator->SetBool(ANIMATOR_ACTIVE_KEY, true);
  Report(NAME_EVENT_SHOW_POPUP);
}

void ViewPopup::Close() {
  OnShowPopup().Raise(false);
  EscapeOrder::Closed(*this);
  if (settingsPanelAnimator) settingsPanelAnimator->SetBool(ANIMATOR_ACTIVE_KEY, false);
  Owner().SetActive(false);
  Report(NAME_EVENT_CLOSE_POPUP);
}

void ViewPopup::Report(const char* value) {
  AnalyticsManager::EventManager::LogEventWithData(EVENT, {{KEY_EVENT, value}});
}
