#pragma once

#include "ui/AbstractButton.h"

// Shows the "no internet" alert when pressed while the network is unreachable.
class ButtonInternetCheck : public GameDev::Extensions::AbstractButtonView {
 protected:
  void OnButtonClicked() override;
};
