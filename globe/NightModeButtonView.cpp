#include "globe/NightModeButtonView.h"

#include "engine/SceneObject.h"

void NightModeButtonView::OnEnable() {
  if (!image) image = Owner().GetComponent<engine::Image>();
  if (!NightModeAsset) return;
  ListenWhileEnabled(NightModeAsset->NightmodeStateChanged, [this](bool night) {
    if (image) image->sprite = night ? nightModeButtonSprite : dayModeButtonSprite;
  });
}
