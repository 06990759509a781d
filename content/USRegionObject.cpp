/*
 * Hides a group through zero alpha and no raycasts, so the object itself stays active.
 */
#include "content/USRegionObject.h"

#include "engine/SceneObject.h"
#include "localization/Localizator.h"

void USRegionObject::OnCreate() {
  group_ = Owner().GetComponent<engine::CanvasGroup>();
  auto* localizator = LocalizeSpace::Localizator::Instance();
  const bool english = localizator && localizator->CurrentLanguage() == "EN";
  // Without a localizator, english is false: AllRegionsObject shows and USRegionObject hides.
  const bool visible = english != (type == Type::AllRegionsObject);
  if (!group_) return;
  group_->alpha = visible ? 1 : 0;
  group_->blocksRaycasts = visible;
}
