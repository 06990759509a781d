#pragma once
// Presses a button when one of its keys goes down, unless a text field has the focus or the
// focused control takes the key.

#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"

namespace engine {

class KeyShortcut : public Component {
 public:
  std::vector<Key> keys;
  // The button pressed; the button on the same object when not set.
  Ref<Button> button;

 protected:
  void OnUpdate() override;
};

// Whether a text field has the keyboard (typed keys are its, not shortcuts).
bool IsTyping();

}  // namespace engine
