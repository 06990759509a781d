#pragma once
// Something drawn in an interface element's rectangle; the pointer hits it when it is a
// raycast target.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  Vector4 color{1, 1, 1, 1};
  bool raycastTarget = true;

  RectTransform* Rect() const;
  // Whether the screen point lies on the graphic as the pointer sees it: inside its rectangle
  // and inside every clipping rectangle above it.
  bool HitTest(Vector2 screenPoint) const;

 private:
  // The rectangle transform on this object, as the structure stood when it was last looked for.
  mutable std::uint64_t rectStructure_ = 0;
  mutable RectTransform* rect_ = nullptr;
};

}  // namespace engine
