#include "globe/NightModeButtonView.h"

#include "engine/SceneObject.h"

void NightModeButtonView::OnEnable() {
  if (!image) image = Owner().GetComponent<engine::Image>();
  if (!NightModeAsset) return;
  change_ = NightModeAsset->NightmodeStateChanged.Subscribe([this](bool night) {
    if (image) image->sprite = night ? nightModeButtonSprite : dayModeButtonSprite;
  });
}

void NightModeButtonView::OnDisable() {
  if (NightModeAsset) NightModeAsset->NightmodeStateChanged.Unsubscribe(change_);
}
