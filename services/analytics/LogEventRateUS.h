#pragma once

#include <string>

#include "engine/Component.h"

namespace Analytics {

// Sends "Show_Rate_US" when the rate-the-app window invokes it and SendAnalytics is on.
class LogEventRateUS : public engine::Component {
 public:
  std::string customEvent = "Show_Rate_US";
  bool SendAnalytics = false;

  void SendEventRateUS();
};

}  // namespace Analytics
