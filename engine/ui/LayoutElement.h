#pragma once

#include "engine/Component.h"

namespace engine {

// Sizes an element asks of the layout around it; −1 leaves a size unset.
class LayoutElement : public Component {
 public:
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  bool ignoreLayout = false;
};

}  // namespace engine
