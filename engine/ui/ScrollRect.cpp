#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

RectTransform* ScrollRect::View() const {
  return viewport ? viewport.Get() : Owner().GetComponent<RectTransform>();
}

float ScrollRect::Offset() const { return content ? content->AnchoredPosition().y : 0; }

float ScrollRect::MaxOffset() const {
  const RectTransform* view = View();
  if (!content || !view) return 0;
  return std::max(0.0f, content->LocalRect().height - view->LocalRect().height);
}

void ScrollRect::SetOffset(float offset) {
  if (!content || offset == Offset()) return;
  content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
  onValueChanged.Raise({0, VerticalNormalizedPosition()});
}

float ScrollRect::VerticalNormalizedPosition() const {
  const float range = MaxOffset();
  return range > 0 ? 1 - Clamp01(Offset() / range) : 1;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) { SetOffset((1 - Clamp01(position)) * MaxOffset()); }

float ScrollRect::UnitsPerPixel() const {
  const RectTransform* view = View();
  const float scale = view ? view->ScreenScale().y : 1;
  return scale != 0 ? 1 / scale : 1;
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  float step = data.delta.y * UnitsPerPixel();
  const float offset = Offset();
  if (offset + step < 0 || offset + step > MaxOffset()) step *= 0.5f;  // resist past the ends
  SetOffset(offset + step);
  const float dt = Time::RealFrameTime();
  if (dt > 0) velocity_ = step / dt;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  dragging_ = false;
  if (!inertia) velocity_ = 0;
}

void ScrollRect::OnScroll(const PointerEventData& data) {
  SetOffset(std::clamp(Offset() - data.scrollDelta.y * scrollSensitivity, 0.0f, MaxOffset()));
}

void ScrollRect::OnUpdate() {
  if (dragging_ || !content) return;
  const float dt = Time::RealFrameTime();
  if (dt <= 0) return;
  const float offset = Offset(), max = MaxOffset();
  const float target = std::clamp(offset, 0.0f, max);
  if (target != offset) {
    // Critically damped spring back to the end, settling in about `elasticity` seconds.
    const float omega = 2 / std::max(elasticity, 1e-3f);
    const float x = offset - target;
    const float e = std::exp(-omega * dt);
    const float temp = (springSpeed_ + omega * x) * dt;
    springSpeed_ = (springSpeed_ - omega * temp) * e;
    float next = target + (x + temp) * e;
    if (std::abs(next - target) < 0.01f) {
      next = target;
      springSpeed_ = 0;
    }
    velocity_ = 0;
    SetOffset(next);
    return;
  }
  springSpeed_ = 0;
  if (std::abs(velocity_) < 1) {
    velocity_ = 0;
    return;
  }
  velocity_ *= std::pow(decelerationRate, dt);
  SetOffset(offset + velocity_ * dt);
}

}  // namespace engine
