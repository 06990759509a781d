#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

// Writes each tapped landmark or animal to the log (until the information panels take them).
class SelectionLogger : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::SubscriptionId sight_ = 0, animal_ = 0;
};
