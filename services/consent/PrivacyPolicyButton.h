#pragma once

#include "ui/AbstractButton.h"

// Opens the privacy policy in the browser and reports it to analytics.
class PrivacyPolicyButton : public AbstractButton {
 protected:
  void OnButtonClicked() override;
};
