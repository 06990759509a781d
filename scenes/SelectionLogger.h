#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "globe/ObjectSelector.h"

// Writes each tapped landmark or animal to the log and focuses it (until the information
// panels take them).
class SelectionLogger : public engine::Component {
 public:
  engine::Ref<ObjectSelector> objectSelector;

 protected:
  void OnEnable() override;
};
