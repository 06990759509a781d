#include "services/reachability/Notification.h"

#include "engine/PerRun.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace {
struct NotificationState {
  engine::Event<NotificationType> show, hide;
};
NotificationState& S() { return engine::PerRun<NotificationState>(); }
}  // namespace

engine::Event<NotificationType>& Notification::ShowNotification() { return S().show; }
engine::Event<NotificationType>& Notification::HideNotification() { return S().hide; }

void Notification::OnCreate() {
  show_ = ShowNotification().Subscribe([this](NotificationType t) {
    if (t == type()) Show();
  });
  hide_ = HideNotification().Subscribe([this](NotificationType t) {
    if (t == type()) Hide();
  });
}

void Notification::OnDestroy() {
  ShowNotification().Unsubscribe(show_);
  HideNotification().Unsubscribe(hide_);
}
