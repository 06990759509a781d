#pragma once

#include "engine/SceneObject.h"
#include "services/reachability/Notification.h"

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
