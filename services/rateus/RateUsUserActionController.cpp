#include "services/rateus/RateUsUserActionController.h"

#include "engine/PerRun.h"
#include "engine/PrefStore.h"

namespace {
struct Clicks {
  int clickOnGlobeCounter = 0;
};
}  // namespace

void RateUsUserActionController::HandleAppLaunch() {
  engine::PrefStore::SetInt(APP_LAUNCH_COUNT, engine::PrefStore::GetInt(APP_LAUNCH_COUNT, 0) + 1);
}

int RateUsUserActionController::GetAppLaunchCount() { return engine::PrefStore::GetInt(APP_LAUNCH_COUNT, 0); }

void RateUsUserActionController::HandleClickOnGlobe() { ++engine::PerRun<Clicks>().clickOnGlobeCounter; }

int RateUsUserActionController::GetClickOnGlobeCount() { return engine::PerRun<Clicks>().clickOnGlobeCounter; }
