#include "config/targeting/AcsObjectSwitcher_String.h"

namespace TargetingAcs {

void AcsObjectSwitcher_String::OnEnable() {
  isString = true;
  ListenWhileEnabled(onStringParse, [this](const std::string& key) { Switch(key); });
}

void AcsObjectSwitcher_String::Switch(std::string key) {
  if (key.empty()) key = defaultKey;
  for (AcsGO_String& entry : sceneObjects)
    if (entry.object) entry.object->SetActive(key.empty() || entry.element == key);
}

}  // namespace TargetingAcs
