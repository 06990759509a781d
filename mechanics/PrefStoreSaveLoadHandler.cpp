#include "mechanics/PrefStoreSaveLoadHandler.h"

#include <stdexcept>

#include "engine/Log.h"
#include "mechanics/PrefStoreHelper.h"
#include "mechanics/PropertyText.h"

namespace {

// A stored text is checked against the property's type first: a damaged store can hold anything.
void CheckType(const std::string& text, TypeVariant type) {
  switch (type) {
    case TypeVariant::Boolean: PropertyText::Parse<bool>(text); return;
    case TypeVariant::Integer: PropertyText::Parse<int>(text); return;
    case TypeVariant::Float: PropertyText::Parse<float>(text); return;
  }
}

}  // namespace

void PrefStoreSaveLoadHandler::Save() {
  if (!targetViewModel) return;
  for (const auto& [key, text] : targetViewModel->GetRawData()) PrefStoreHelper::SetString(key, text);
}

void PrefStoreSaveLoadHandler::Load() {
  if (!targetViewModel) return;
  ViewModel::RawData stored;
  for (const auto& property : targetViewModel->SerializedProperties()) {
    const std::string& key = property->Key();
    if (stored.count(key) || !PrefStoreHelper::HasKey(key)) continue;
    try {
      std::string text = PrefStoreHelper::GetString(key, "");
      CheckType(text, property->Type());
      stored[key] = std::move(text);
    } catch (const std::invalid_argument& error) {
      engine::Log::Error("the stored value of \"" + key + "\" is damaged, it keeps its text: " + error.what());
    }
  }
  if (!stored.empty()) targetViewModel->SetRawData(stored);
}
