#pragma once

#include <string>

#include "engine/Component.h"

namespace Analytics {

// Sends `customEvent`, without data, each time it is enabled.
class LogEventWhenEnabled : public engine::Component {
 public:
  std::string customEvent = "Event";

 protected:
  void OnEnable() override;
};

}  // namespace Analytics
