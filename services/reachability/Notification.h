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
};
