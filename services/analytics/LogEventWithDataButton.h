#pragma once

#include "services/analytics/LogEventButton.h"

namespace Analytics {

// Sends `customEvent` with the one entry key → value when its button is pressed.
class LogEventWithDataButton : public LogEventButton {
 public:
  std::string key = "key";
  std::string value = "value";

 protected:
  void OnButtonClicked() override;
};

}  // namespace Analytics
