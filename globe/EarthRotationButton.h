#pragma once

#include "engine/ui/Image.h"
#include "globe/StaticRotation.h"
#include "ui/AbstractButton.h"

namespace Earth::Rotation {

// Pauses and resumes the automatic spin; shows play while locked, pause while spinning.
class EarthRotationButton : public AbstractButton {
 public:
  engine::Ref<StaticRotation> staticRotation;
  engine::SpriteRef pauseSprite, playSprite;
  engine::Ref<engine::Image> image;
  bool buttonWithSound = false;

 protected:
  void OnStart() override;
  void OnButtonClicked() override;

 private:
  void ShowState();
};

}  // namespace Earth::Rotation
