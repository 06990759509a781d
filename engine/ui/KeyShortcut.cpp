#include "engine/ui/KeyShortcut.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/TextInput.h"

namespace engine {

bool IsTyping() {
  SceneObject* selected = EventSystem::Selected();
  return selected && selected->GetComponent<TextInput>();
}

void KeyShortcut::OnUpdate() {
  if (IsTyping()) return;
  for (Key key : keys) {
    if (!Input::KeyWentDown(key) || KeyboardFocus::TakesKey(key)) continue;
    if (!button) button = Owner().GetComponent<Button>();
    if (button && Canvas::KeyboardReaches(button->Owner())) button->Press();
    return;
  }
}

}  // namespace engine
