#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

// Writes each tapped landmark or animal to the log (until the information panels take them).
class SelectionLogger : public engine::Component {
 protected:
  void OnEnable() override;
};
