#include "services/reachability/ButtonInternetCheck.h"

#include "services/reachability/InternetChecker.h"
#include "services/reachability/Notification.h"

void ButtonInternetCheck::OnButtonClicked() {
  if (!InternetChecker::IsInternetEnabled()) Notification::ShowNotification().Raise(NotificationType::NoInternet);
}
