#pragma once

#include "services/analytics/LogEventWhenEnabled.h"

namespace Analytics {

// Sends `customEvent` with the one entry key → value each time it is enabled.
class LogEventWithDataWhenEnabled : public LogEventWhenEnabled {
 public:
  std::string key = "key";
  std::string value = "value";

 protected:
  void OnEnable() override;
};

}  // namespace Analytics
