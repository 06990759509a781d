#include "services/consent/GDPRStart.h"

#include "app/VornResourcesManager.h"
#include "engine/SceneManager.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/EventManager.h"
#include "services/consent/Policy.h"

void GDPRStart::OnCreate() {
  engine::DontDestroyOnLoad(Owner());
  engine::Ref<GDPRStart> self(this);
  VornResourcesManager::isInitPlugin([self] {
    if (self) self->StartGdpr();
  });
}

void GDPRStart::StartGdpr() {
  auto& policy = GDPRController::Policy::S();
  Listen(policy.Shown, [this] { OnGDRPShown(); });
  Listen(policy.Accepted, [this](const std::string& type) { OnGDPRAccepted(type); });
  GDPRController::Policy::ShowPolicyContent();
}

void GDPRStart::OnGDRPShown() { AnalyticsManager::EventManager::LogEvent(Analytics::EventLogger::GDPR_SHOW); }

void GDPRStart::OnGDPRAccepted(const std::string&) {
  AnalyticsManager::EventManager::LogEvent(Analytics::EventLogger::GDPR_ACCEPTED);
}
