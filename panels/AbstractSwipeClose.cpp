#include "panels/AbstractSwipeClose.h"

#include <algorithm>

#include "engine/Input.h"

void AbstractSwipeClose::OnEnable() {
  Prepare();
  coordinateYWithPanel = Height() + offsetUp;
  restingHeights_.clear();
  for (engine::RectTransform* rect : Moved()) restingHeights_.push_back(rect->AnchoredPosition().y);
  closing_ = 0;
}

float AbstractSwipeClose::Height() const {
  const auto moved = Moved();
  return moved.empty() ? 0 : moved.front()->AnchoredPosition().y;
}

engine::Vector2 AbstractSwipeClose::PointerLocal() const {
  const auto moved = Moved();
  const engine::RectTransform* parent = moved.empty() ? nullptr : moved.front()->ParentRect();
  const engine::Vector2 scale = parent ? parent->ScreenScale() : engine::Vector2(1, 1);
  const engine::Vector2 pointer = engine::Input::PointerPosition();
  return {pointer.x / std::max(scale.x, 1e-6f), pointer.y / std::max(scale.y, 1e-6f)};
}

void AbstractSwipeClose::MoveBy(float dy) const {
  for (engine::RectTransform* rect : Moved()) {
    rect->offsetMin.y += dy;
    rect->offsetMax.y += dy;
  }
}

void AbstractSwipeClose::OnDown() {
  startPos = localPosition = PointerLocal();
  isActive = true;
}

void AbstractSwipeClose::OnPointerDown(const engine::PointerEventData&) { OnDown(); }
void AbstractSwipeClose::OnPointerUp(const engine::PointerEventData&) { OnUp(); }

void AbstractSwipeClose::OnUpdate() {
  if (!isActive || !engine::Input::IsButtonHeld(0)) return;
  const float pointerY = PointerLocal().y;
  delayYcoordinate = pointerY - localPosition.y;
  if (delayYcoordinate == 0) return;
  if (Height() < coordinateYWithPanel || delayYcoordinate < 0) {
    MoveBy(delayYcoordinate);
    localPosition.y = pointerY;
  }
}

void AbstractSwipeClose::OnUp() {
  isActive = false;
  if (restingHeights_.empty()) return;
  const float d = Height() - restingHeights_.front();
  if (d < offsetOfClose) {
    if (closing_ == 0) closing_ = StartRoutine(Closing(d));
  } else if (d != 0 && closing_ == 0) {
    MoveBy(-std::min(d, offsetUp));
  }
}

engine::Routine AbstractSwipeClose::Closing(float d) {
  const float start = Height();
  for (float t = 0.1f; t < 1.1f; t += 0.1f) {
    MoveBy(start + offsetDown * std::min(t, 1.0f) - Height());
    co_await engine::EndOfFrame();
  }
  for (engine::RectTransform* rect : Moved())
    if (auto* group = rect->Owner().GetComponent<engine::CanvasGroup>()) group->alpha = 0;
  MoveBy(-(d + offsetDown));
  closing_ = 0;
  Close();
}
