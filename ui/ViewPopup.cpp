#include "ui/ViewPopup.h"

#include "app/QuitManager.h"
#include "engine/PerRun.h"
#include "engine/SceneObject.h"
#include "ui/EscapeOrder.h"
#include "ui/UsageReports.h"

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
  Report(true);
}

void ViewPopup::Close() {
  OnShowPopup().Raise(false);
  EscapeOrder::Closed(*this);
  if (settingsPanelAnimator) settingsPanelAnimator->SetBool(ANIMATOR_ACTIVE_KEY, false);
  Owner().SetActive(false);
  Report(false);
}

void ViewPopup::Report(bool shown) {
  if (UsageReports* reports = UsageReports::Installed()) reports->Popup(shown);
}
