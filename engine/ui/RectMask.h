#pragma once

#include "engine/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// Clips the children of its element to the element's rectangle, for drawing and for the pointer.
class RectMask : public Component {
 public:
  Rect ClipRect() const;
};

}  // namespace engine
