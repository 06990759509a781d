#include "ui/UITopHoleDeviceSillyController.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

void UITopHoleDeviceSillyController::OnCreate() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) throw engine::NullReferenceError("no rectangle transform on \"" + Owner().Name() + "\"");
  // NOTE: the world units of a screen-space canvas are screen pixels; offsets are in the
  // parent's units.
  const engine::RectTransform* parent = rect->ParentRect();
  const float scale = parent ? parent->ScreenScale().y : 1;
  const float down = scale > 0 ? delta / scale : delta;
  rect->offsetMin.y -= down;
  rect->offsetMax.y -= down;
}
