/*
 * Looks the device's language up in the list once, at creation, and sets the two groups to
 * opposite states, skipping empty references.
 */
#include "localization/LanguageSwitcher.h"

#include <algorithm>

namespace LocalizeSpace {

void LanguageSwitcher::OnCreate() {
  status = std::find(languages.begin(), languages.end(), engine::Device::Language()) != languages.end();
  for (auto& object : objectsIfSeledted)
    if (object) object->SetActive(status);
  for (auto& object : objectIfUnselected)
    if (object) object->SetActive(!status);
}

}  // namespace LocalizeSpace
