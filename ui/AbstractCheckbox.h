#pragma once

#include "engine/ui/Image.h"
#include "ui/AbstractButton.h"

// A check box: a click flips its state, shows the matching picture, acts and plays a click.
class AbstractCheckbox : public AbstractButton {
 public:
  engine::Ref<engine::Image> checkbox;
  engine::SpriteRef selectedSprite, unselectedSprite;
  bool buttonWithSound = true;
  bool currentState = false;

  virtual void SetState(bool state);

 protected:
  void OnButtonClicked() override;
  void OnStart() override;
  virtual void SetStateView(bool state);
  virtual void PlaySound(bool state);
  virtual void SetStateAction(bool state) = 0;
};
