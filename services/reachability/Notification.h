#pragma once
// Pop-up notifications: a view answers the notifications of its type.

#include "engine/Component.h"
#include "engine/Event.h"

enum class NotificationType { NoInternet = 0, Load = 1 };

class Notification : public engine::Component {
 public:
  static engine::Event<NotificationType>& ShowNotification();
  static engine::Event<NotificationType>& HideNotification();

  virtual NotificationType type() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::SubscriptionId show_ = 0, hide_ = 0;
};

// The "no internet" alert: shows its window for timeClose seconds of real time.
class AlertView : public Notification {
 public:
  engine::Ref<engine::SceneObject> callAlertView;
  float timeClose = 2.0f;

  NotificationType type() const override { return NotificationType::NoInternet; }
  void Show() override { OpenAlert(); }
  void Hide() override { CloseAlert(); }
  void OpenAlert();
  void CloseAlert();

 protected:
  void OnCreate() override;

 private:
  engine::Routine ShowForAWhile();
  engine::RoutineId closeRoutine_ = 0;
};
