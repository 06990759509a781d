#include "ui/PopupButton.h"

void PopupButton::OnButtonClicked() {
  if (!popup) return;
  buttonAction == ButtonAction::Close ? popup->Close() : popup->Show();
}
