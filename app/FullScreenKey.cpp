#include "app/FullScreenKey.h"

#include "engine/Input.h"
#include "engine/Screen.h"

void FullScreenKey::OnUpdate() {
  if (!engine::Input::KeyWentDown(engine::Key::F11)) return;
  engine::Screen::SetResolution(engine::Screen::Width(), engine::Screen::Height(), !engine::Screen::IsFullScreen());
}
