#pragma once

#include "ui/AbstractButton.h"

// A step of the resolution chooser: the next smaller or larger display mode.
class ChangeResolutionButton : public AbstractButton {
 public:
  enum class ButtonAction { DecreaseResolution = 0, IncreaseResolution = 1 };
  static constexpr int STEP = 1;
  ButtonAction buttonAction = ButtonAction::IncreaseResolution;

 protected:
  // Without display modes (no display) the press does nothing.
  void OnButtonClicked() override;
};
