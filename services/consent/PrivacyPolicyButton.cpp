#include "services/consent/PrivacyPolicyButton.h"

#include "engine/Device.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/EventManager.h"
#include "services/consent/Policy.h"

void PrivacyPolicyButton::OnButtonClicked() {
  // NOTE: an empty address still counts as one; the browser opener refuses it.
  engine::Device::OpenUrl(GDPRController::Policy::GetPrivacyUrl());
  AnalyticsManager::EventManager::LogEvent(Analytics::EventLogger::PRIVACY_POLICY_CLICKED);
}
