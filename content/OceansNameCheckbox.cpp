#include "content/OceansNameCheckbox.h"

#include "app/BoolPrefStore.h"
#include "app/Definitions.h"

void OceansNameCheckbox::OnStart() { SetState(BoolPrefStore::GetBool(Definitions::OCEANS_NAMES_ACTIVE_KEY, true)); }

void OceansNameCheckbox::SetState(bool state) {
  AbstractCheckbox::SetState(state);
  BoolPrefStore::SetBool(Definitions::OCEANS_NAMES_ACTIVE_KEY, state);
}

void OceansNameCheckbox::SetStateAction(bool state) {
  if (oceans) oceans->SetObjectsGroupActive(state);
}
