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
  Listen(ShowNotification(), [this](NotificationType t) {
    if (t == type()) Show();
  });
  Listen(HideNotification(), [this](NotificationType t) {
    if (t == type()) Hide();
  });
}
