#include "services/consent/TermsButton.h"

#include <algorithm>
#include <cctype>

#include "config/StartUp.h"
#include "engine/SceneObject.h"
#include "services/consent/Policy.h"
#include "services/rateus/RateUsWindow.h"
#include "services/reachability/ButtonInternetCheck.h"
#include "services/reachability/Notification.h"

void TermsButton::OnCreate() {
  AbstractButtonView::OnCreate();
  if (!GetComponent<ButtonInternetCheck>()) Owner().AddComponent<ButtonInternetCheck>();
}

void TermsButton::OnButtonClicked() {
  std::string address;
  if (StartUp::Ended().IsOpen()) {
    if (term == Terms::TermsOfUse)
      address = GDPRController::Policy::GetTosUrl();
    else if (term == Terms::PrivacyPolicy)
      address = GDPRController::Policy::GetPrivacyUrl();
  }
  const bool blank = std::all_of(address.begin(), address.end(), [](unsigned char c) { return std::isspace(c); });
  if (!blank)
    RateUsWindow::AskBeforeOpening(address);
  else
    Notification::ShowNotification().Raise(NotificationType::NoInternet);
}
