#pragma once

#include "ui/AbstractButton.h"

// Opens the privacy policy or the terms of use in the browser once start-up has ended; without
// an address it shows the no-internet alert instead.
class TermsButton : public GameDev::Extensions::AbstractButtonView {
 public:
  enum class Terms { PrivacyPolicy = 0, TermsOfUse = 1 };
  Terms term = Terms::PrivacyPolicy;

 protected:
  void OnCreate() override;
  void OnButtonClicked() override;
};
