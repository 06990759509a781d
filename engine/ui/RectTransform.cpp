#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/SceneVersion.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
const RectTransform::Links& RectTransform::Linked() const {
  if (links_.structure != SceneVersion::Structure()) {
    const Transform* parent = GetTransform().Parent();
    links_ = {SceneVersion::Structure(), parent ? parent->Owner().GetComponent<RectTransform>() : nullptr,
              Owner().GetComponent<Canvas>()};
  }
  return links_;
}

const Canvas* RectTransform::OwnRootCanvas() const {
  const Links& links = Linked();
  return links.parent ? nullptr : links.canvas;
}

void RectTransform::SetSizeDelta(Vector2 size) {
  const Vector2 position = AnchoredPosition();
  offsetMin = position - size * pivot;
  offsetMax = offsetMin + size;
}

Vector2 RectTransform::AnchoredPosition() const { return offsetMin + SizeDelta() * pivot; }

void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector2 size = SizeDelta();
  offsetMin = position - size * pivot;
  offsetMax = offsetMin + size;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  const Rect parent = ParentRect() ? ParentRect()->LocalRect() : Rect{0, 0, float(Screen::Width()), float(Screen::Height())};
  const Rect own = RectInParent();
  anchorMin = min;
  anchorMax = max;
  const Vector2 size{parent.width, parent.height};
  offsetMin = own.Min() - (parent.Min() + anchorMin * size);
  offsetMax = own.Max() - (parent.Min() + anchorMax * size);
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  offsetMin = offsetMax = {0, 0};
}

Rect RectTransform::RectInParent() const {
  const RectTransform* parent = ParentRect();
  const Rect p = parent ? parent->LocalRect() : Rect{0, 0, float(Screen::Width()), float(Screen::Height())};
  const Vector2 size{p.width, p.height};
  const Vector2 low = p.Min() + anchorMin * size + offsetMin;
  const Vector2 high = p.Min() + anchorMax * size + offsetMax;
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect RectTransform::LocalRect() const {
  if (const Canvas* canvas = OwnRootCanvas()) {
    const float s = canvas->ScaleFactor();
    return {0, 0, float(Screen::Width()) / s, float(Screen::Height()) / s};
  }
  const Rect r = RectInParent();
  return {-pivot.x * r.width, -pivot.y * r.height, r.width, r.height};
}

RectTransform::Frame RectTransform::ScreenFrame() const {
  if (const Canvas* canvas = OwnRootCanvas()) return {{0, 0}, Vector2(canvas->ScaleFactor())};
  const RectTransform* parent = ParentRect();
  const Frame above = parent ? parent->ScreenFrame() : Frame{{0, 0}, {1, 1}};
  const Rect r = RectInParent();
  const Vector2 pivotInParent = r.Min() + pivot * Vector2(r.width, r.height);
  const Vector3 scale = GetTransform().LocalScale();
  return {above.origin + above.scale * pivotInParent, above.scale * Vector2(scale.x, scale.y)};
}

Rect RectTransform::ScreenRect() const {
  const Rect local = LocalRect();
  const Vector2 a = LocalToScreen(local.Min());
  const Vector2 b = LocalToScreen(local.Max());
  const Vector2 low = glm::min(a, b), high = glm::max(a, b);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 RectTransform::ScreenScale() const { return ScreenFrame().scale; }

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
  const Frame frame = ScreenFrame();
  return frame.origin + frame.scale * local;
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
  const Frame frame = ScreenFrame();
  const Vector2 safe = glm::max(glm::abs(frame.scale), Vector2(1e-12f)) * glm::sign(frame.scale);
  return (screen - frame.origin) / safe;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  const Rect r = ScreenRect();
  corners[0] = {r.x, r.y, 0};
  corners[1] = {r.x, r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.y, 0};
}

RectTransform* RectTransform::ParentRect() const { return Linked().parent; }

Canvas* RectTransform::RootCanvas() const {
  Canvas* root = nullptr;
  for (const Transform* t = &GetTransform(); t; t = t->Parent())
    if (auto* canvas = t->Owner().GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) root = canvas;
  return root;
}

}  // namespace engine
