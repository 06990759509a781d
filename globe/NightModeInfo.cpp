#include "globe/NightModeInfo.h"

#include "app/BoolPrefStore.h"

std::shared_ptr<NightModeInfo> NightModeInfo::Load(bool isNightmodeActiveAsDefault) {
  auto asset = std::make_shared<NightModeInfo>();
  asset->IsNightmodeActiveAsDefault = isNightmodeActiveAsDefault;
  asset->SetNightmodeActive(BoolPrefStore::GetBool(NIGHTMODE_PREFS_KEY, isNightmodeActiveAsDefault));
  return asset;
}

void NightModeInfo::SetNightmodeActive(bool active) {
  if (active == isNightmodeActive_) return;
  isNightmodeActive_ = active;
  NightmodeStateChanged.Raise(active);
}
