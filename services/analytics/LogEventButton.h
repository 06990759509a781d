#pragma once

#include <string>

#include "ui/AbstractButton.h"

namespace Analytics {

// Sends `customEvent`, without data, when its button is pressed.
class LogEventButton : public GameDev::Extensions::AbstractButtonView {
 public:
  std::string customEvent = "Event";

 protected:
  void OnButtonClicked() override;
};

}  // namespace Analytics
