#include "services/consent/PrivacyPolicyButton.h"

#include "services/analytics/EventLogger.h"
#include "services/analytics/EventManager.h"
#include "services/consent/Policy.h"
#include "services/rateus/RateUsWindow.h"

void PrivacyPolicyButton::OnButtonClicked() {
  // NOTE: an empty address still counts as one; the browser opener refuses it.
  RateUsWindow::AskBeforeOpening(GDPRController::Policy::GetPrivacyUrl());
  AnalyticsManager::EventManager::LogEvent(Analytics::EventLogger::PRIVACY_POLICY_CLICKED);
}
