#include "globe/NightmodeSceneLightningController.h"

#include "services/analytics/EventLogger.h"

void NightmodeSceneLightningController::OnEnable() {
  if (NightModeAsset) ListenWhileEnabled(NightModeAsset->NightmodeStateChanged, [this](bool v) { Apply(v); });
}

void NightmodeSceneLightningController::Apply(bool night) {
  if (daymodeLighning) daymodeLighning->SetActive(!night);
  if (nightmodeLightning) nightmodeLightning->SetActive(night);
  Analytics::EventLogger::LogEvent(Analytics::EventLogger::CHANGE_NIGHT_MOD);
}
