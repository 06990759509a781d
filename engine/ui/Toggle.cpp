/*
 * Changes of the on state, by click or by call, go through Apply, which asks the group before
 * turning off, stores the state, updates the graphic and then tells the group. The group answers a
 * turn-on by calling Apply(false) on the others, so the two classes call each other. SetGroup
 * enters the toggle in the new group's list before it applies the same rule.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
  if (!on && isOn_ && group_ && !group_->MayTurnOff(*this)) return;
  const bool changed = on != isOn_;
  isOn_ = on;
  if (graphic) graphic->SetEnabled(on);
  // isOn_ must be stored by now: each toggle turned off here asks MayTurnOff, which with
  // allowSwitchOff false agrees only because it finds this one on.
  if (on && group_) group_->TurnedOn(*this);
  if (changed && notify) onValueChanged.Raise(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) group_->Unregister(*this);
  group_ = group;
  if (group) group->Register(*this);
  if (isOn_ && group) group->TurnedOn(*this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (interactable && CanvasGroup::IsInteractable(Owner())) SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
  if (group_) group_->Unregister(*this);
}

void ToggleGroup::Register(Toggle& toggle) { toggles_.emplace_back(&toggle); }

void ToggleGroup::Unregister(Toggle& toggle) {
  // Entries whose toggle no longer exists are dropped along the way.
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
  for (auto& other : toggles_)
    if (other && other.Get() != &toggle && other->IsOn()) other->Apply(false, true);
}

bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
  if (allowSwitchOff) return true;
  // Turning off is allowed while another toggle takes over.
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [&](const Ref<Toggle>& t) { return t && t.Get() != &toggle && t->IsOn(); });
}

}  // namespace engine
