#include "engine/ui/Graphic.h"

#include "engine/SceneObject.h"
#include "engine/SceneVersion.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::Rect() const {
  if (rectStructure_ != SceneVersion::Structure()) {
    rectStructure_ = SceneVersion::Structure();
    rect_ = Owner().GetComponent<RectTransform>();
  }
  return rect_;
}

bool Graphic::HitTest(Vector2 screenPoint) const {
  const RectTransform* rect = Rect();
  if (!rect || !rect->ScreenRect().Contains(screenPoint)) return false;
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    const auto* mask = t->Owner().GetComponent<RectMask>();
    if (mask && mask->IsActiveAndEnabled() && !mask->ClipRect().Contains(screenPoint)) return false;
  }
  return true;
}

}  // namespace engine
