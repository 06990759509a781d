#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "globe/NightModeInfo.h"

// The night-mode button's picture, following each change of night mode.
class NightModeButtonView : public engine::Component {
 public:
  std::shared_ptr<NightModeInfo> NightModeAsset;
  engine::Ref<engine::Image> image;  // its own image when not set
  engine::SpriteRef dayModeButtonSprite, nightModeButtonSprite;

 protected:
  void OnEnable() override;
};
