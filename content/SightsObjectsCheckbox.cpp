/*
 * Ties a check box to a stored flag and to one group of globe objects: the start restores the
 * flag, setting the state saves it, and the state action passes it on to the view.
 */
#include "content/SightsObjectsCheckbox.h"

#include "app/BoolPrefStore.h"
#include "app/Definitions.h"

std::string SightsObjectsCheckbox::KeyPrefs(ControllerLayers::TypeLayer type) {
  switch (type) {
    case ControllerLayers::TypeLayer::Animals: return Definitions::ANIMALS_ACTIVE_KEY;
    case ControllerLayers::TypeLayer::Peoples: return Definitions::PEOPLES_ACTIVE_KEY;
    case ControllerLayers::TypeLayer::Flora: return Definitions::FLORA_ACTIVE_KEY;
    default: return Definitions::SIGHTS_OBJECTS_ACTIVE_KEY;
  }
}

void SightsObjectsCheckbox::OnStart() {
  // The key has to be computed first, because both the read and the save inside SetState use it.
  keyPrefs = KeyPrefs(type);
  SetState(BoolPrefStore::GetBool(keyPrefs, true));
}

void SightsObjectsCheckbox::SetState(bool state) {
  AbstractCheckbox::SetState(state);
  BoolPrefStore::SetBool(keyPrefs, state);
}

void SightsObjectsCheckbox::SetStateAction(bool state) {
  if (sights) sights->SetObjectsGroupActive(type, state);
}
