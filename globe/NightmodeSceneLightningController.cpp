#include "globe/NightmodeSceneLightningController.h"

#include "engine/Log.h"

void NightmodeSceneLightningController::OnEnable() {
  if (NightModeAsset) ListenWhileEnabled(NightModeAsset->NightmodeStateChanged, [this](bool v) { Apply(v); });
}

void NightmodeSceneLightningController::Apply(bool night) {
  if (daymodeLighning) daymodeLighning->SetActive(!night);
  if (nightmodeLightning) nightmodeLightning->SetActive(night);
  // The analytics event "changeMode.dayNight" is reported once the event catalogue exists.
  engine::Log::Info(std::string("night mode ") + (night ? "on" : "off"));
}
