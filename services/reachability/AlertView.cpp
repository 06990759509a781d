#include "services/reachability/AlertView.h"

#include "engine/PerRun.h"
#include "engine/SceneManager.h"

namespace {
struct AlertState {
  engine::Ref<AlertView> alert;
};
}  // namespace

void AlertView::OnCreate() {
  if (engine::PerRun<AlertState>().alert) {
    engine::Destroy(Owner());
    return;
  }
  engine::PerRun<AlertState>().alert = this;
  engine::DontDestroyOnLoad(Owner());
  Notification::OnCreate();
}

void AlertView::OpenAlert() {
  StopRoutine(closeRoutine_);
  closeRoutine_ = StartRoutine(ShowForAWhile());
}

void AlertView::CloseAlert() {
  if (callAlertView) callAlertView->SetActive(false);
}

engine::Routine AlertView::ShowForAWhile() {
  if (callAlertView) callAlertView->SetActive(true);
  co_await engine::RealSeconds(timeClose);
  CloseAlert();
}
