#pragma once
// Scripted input for benchmarks: window-system events put into the window's event queue, so they
// take the path a real mouse and keyboard take. Window coordinates: points, origin top left.

#include "engine/Input.h"

namespace backend::SyntheticInput {

// A key that has a character code (Space, Return, Escape, Tab, Backspace, Delete).
void PushKey(engine::Key key, bool down);
void PushMouseMotion(int x, int y);
void PushLeftButton(int x, int y, bool down);

}  // namespace backend::SyntheticInput
