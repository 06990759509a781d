#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class ToggleGroup;

// A check box: a click flips it; onValueChanged reports actual changes only.
class Toggle : public Component, public PointerClickHandler {
 public:
  bool interactable = true;
  Ref<Graphic> graphic;  // shown while on
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const { return group_.Get(); }
  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Apply(bool on, bool notify);
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

// At most one toggle of the group is on; with allowSwitchOff false, one always is.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  void TurnedOn(Toggle& toggle);
  bool MayTurnOff(const Toggle& toggle) const;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
