#pragma once

#include "ui/AbstractButton.h"

// Opens the terms of use in the browser.
class TermsOfUseButton : public AbstractButton {
 protected:
  void OnButtonClicked() override;
};
