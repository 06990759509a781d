#include "content/CountryNameCheckbox.h"

#include "app/BoolPrefStore.h"
#include "app/Definitions.h"
#include "engine/PrefStore.h"

void CountryNameCheckbox::OnStart() {
  SetState(BoolPrefStore::GetBool(Definitions::COUNTRIES_NAMES_ACTIVE_KEY, true));
}

void CountryNameCheckbox::SetState(bool state) {
  AbstractCheckbox::SetState(state);
  engine::PrefStore::SetInt(Definitions::COUNTRIES_NAMES_ACTIVE_KEY, state ? 1 : 0);
}

void CountryNameCheckbox::SetStateAction(bool state) {
  if (countriesView) countriesView->SetObjectsGroupActive(state);
}
