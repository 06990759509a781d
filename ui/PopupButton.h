#pragma once

#include "ui/AbstractButton.h"
#include "ui/ViewPopup.h"

// Shows or closes a pop-up.
class PopupButton : public AbstractButton {
 public:
  enum class ButtonAction { Show = 0, Close = 1 };
  engine::Ref<ViewPopup> popup;
  ButtonAction buttonAction = ButtonAction::Show;

 protected:
  void OnButtonClicked() override;
};
