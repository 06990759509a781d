#include "engine/ui/RectMask.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectMask::ClipRect() const {
  const auto* rect = Owner().GetComponent<RectTransform>();
  return rect ? rect->ScreenRect() : Rect{};
}

}  // namespace engine
