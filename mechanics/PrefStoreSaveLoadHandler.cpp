#include "mechanics/PrefStoreSaveLoadHandler.h"

#include "mechanics/PrefStoreHelper.h"

void PrefStoreSaveLoadHandler::Save() {
  if (!targetViewModel) return;
  for (const auto& [key, text] : targetViewModel->GetRawData()) PrefStoreHelper::SetString(key, text);
}

void PrefStoreSaveLoadHandler::Load() {
  if (!targetViewModel) return;
  ViewModel::RawData stored;
  for (const auto& [key, text] : targetViewModel->GetRawData())
    if (PrefStoreHelper::HasKey(key)) stored[key] = PrefStoreHelper::GetString(key, "");
  if (!stored.empty()) targetViewModel->SetRawData(stored);
}
