#include "engine/ui/KeyboardFocus.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/KeyShortcut.h"

namespace engine {
namespace {

// Shown, pressable and not under a dialog.
bool Visible(const Button& button) {
  if (!button.IsActiveAndEnabled() || !button.IsInteractable() || !Canvas::KeyboardReaches(button.Owner())) return false;
  const auto* rect = button.Owner().GetComponent<RectTransform>();
  const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
  return canvas && canvas->IsActiveAndEnabled() && CanvasGroup::EffectiveAlpha(button.Owner()) > 0.05f && rect->ScreenRect().width > 0;
}

}  // namespace

std::vector<Button*> KeyboardFocus::Candidates() {
  std::vector<Button*> buttons;
  for (Component* c : AllComponents())
    if (auto* button = dynamic_cast<Button*>(c); button && Visible(*button))
      buttons.push_back(button);
  // Rows a few pixels apart count as one row.
  std::stable_sort(buttons.begin(), buttons.end(), [](Button* a, Button* b) {
    const Rect ra = a->Owner().GetComponent<RectTransform>()->ScreenRect();
    const Rect rb = b->Owner().GetComponent<RectTransform>()->ScreenRect();
    if (std::abs(ra.Max().y - rb.Max().y) > 8) return ra.Max().y > rb.Max().y;
    return ra.Min().x < rb.Min().x;
  });
  return buttons;
}

void KeyboardFocus::OnCreate() {
  for (auto& side : sides_) {
    SceneObject* object = SceneObject::Create("FocusRing", &Owner().GetTransform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    auto* image = object->AddComponent<Image>();
    image->color = ringColor;
    image->raycastTarget = false;
    object->SetActive(false);
    side = image;
  }
}

void KeyboardFocus::OnUpdate() {
  if (Input::ButtonWentDown(0)) ringShown_ = false;
  if (!IsTyping()) {
    if (Input::KeyWentDown(Key::Tab)) Move(Input::IsKeyHeld(Key::Shift) ? -1 : 1);
    if (Input::KeyWentDown(Key::Return) && ringShown_ && focused_ && Visible(*focused_)) focused_->Press();
  }
  PlaceRing();
}

void KeyboardFocus::Move(int step) {
  const std::vector<Button*> buttons = Candidates();
  if (buttons.empty()) return;
  const auto at = std::find(buttons.begin(), buttons.end(), focused_.Get());
  const int count = static_cast<int>(buttons.size());
  int index = at == buttons.end() ? (step > 0 ? 0 : count - 1) : static_cast<int>(at - buttons.begin()) + step;
  index = (index % count + count) % count;
  focused_ = buttons[static_cast<std::size_t>(index)];
  ringShown_ = true;
}

void KeyboardFocus::PlaceRing() {
  const bool show = ringShown_ && focused_ && Visible(*focused_);
  auto* parent = Owner().GetComponent<RectTransform>();
  if (!show || !parent) {
    for (auto& side : sides_)
      if (side) side->Owner().SetActive(false);
    return;
  }
  const Rect target = focused_->Owner().GetComponent<RectTransform>()->ScreenRect();
  // The ring's own element is anchored at the lower-left corner of this one.
  const Vector2 scale = parent->ScreenScale();
  const Vector2 origin = parent->ScreenRect().Min();
  const Vector2 min = (target.Min() - origin) / scale - Vector2(RING_WIDTH);
  const Vector2 max = (target.Max() - origin) / scale + Vector2(RING_WIDTH);
  const float w = RING_WIDTH;
  const Vector2 corners[4][2] = {{min, {max.x, min.y + w}},
                                 {{min.x, max.y - w}, max},
                                 {min, {min.x + w, max.y}},
                                 {{max.x - w, min.y}, max}};
  for (int i = 0; i < 4; ++i) {
    if (!sides_[i]) continue;
    auto* rect = sides_[i]->Owner().GetComponent<RectTransform>();
    rect->offsetMin = corners[i][0];
    rect->offsetMax = corners[i][1];
    sides_[i]->color = ringColor;
    sides_[i]->Owner().SetActive(true);
  }
}

}  // namespace engine
