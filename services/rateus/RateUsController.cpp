#include "services/rateus/RateUsController.h"

#include "engine/Device.h"
#include "engine/PrefStore.h"
#include "services/rateus/RateUsUserActionController.h"

void RateUsController::OnCreate() {
  if (Instance() && Instance() != this) {
    engine::Destroy(Owner());
    return;
  }
  SetSingleton(this);
  engine::DontDestroyOnLoad(Owner());
}

bool RateUsController::CanShowInThisVersion() const {
  return engine::Device::AppVersion() != engine::PrefStore::GetString(LAST_SHOW_APP_VERSION, "");
}

bool RateUsController::CanShowByGlobeClicks() const {
  return RateUsUserActionController::GetClickOnGlobeCount() >= MIN_CLICK_ON_GLOBE_COUNT;
}

bool RateUsController::CanShowBySessionCount() const {
  return RateUsUserActionController::GetAppLaunchCount() >= MIN_LAUNCH_COUNT_AFTER_SUBSCRIBE;
}

bool RateUsController::IsRateUsAllowed() const {
  return CanShowInThisVersion() && (CanShowByGlobeClicks() || CanShowBySessionCount());
}

void RateUsController::ShowRateUs() {
  if (IsRateUsAllowed()) engine::PrefStore::SetString(LAST_SHOW_APP_VERSION, engine::Device::AppVersion());
}
