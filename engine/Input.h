#pragma once
// Pointer, touch, key and text input of the current frame.
// The backend (or a test) queues raw events; the next frame applies them all at once.
// The first touch is the primary pointer: it drives button 0 and the pointer position.

#include <string>

#include "engine/Math.h"

namespace engine {

enum class Key : int {
  Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Delete = 127,
  Left = 1000, Right, Up, Down, Home, End, PageUp, PageDown, Plus, Minus, F11, Shift, Control, A,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};  // pixels, origin lower left
  Vector2 delta{0, 0};     // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

namespace Input {

constexpr int MAX_BUTTONS = 3;
// Without a press, key, wheel, touch or text this long, the program is left alone.
constexpr double IDLE_SECONDS = 20;

bool IsButtonHeld(int button);
bool ButtonWentDown(int button);
bool ButtonWentUp(int button);
// Pixels, origin at the lower-left corner, y up.
Vector2 PointerPosition();
Vector2 WheelDelta();
// Whether the pointer was last placed by a touch (a lifted finger leaves it there, hovering nothing).
bool PointerFromTouch();
int TouchCount();
Touch GetTouch(int index);
bool IsKeyHeld(Key key);
bool KeyWentDown(Key key);
// UTF-8 text typed this frame (committed input-method text included).
const std::string& TextEntered();
// Input-method text being composed, not yet committed.
const std::string& CompositionText();
// Real seconds since the last press, key, wheel, touch or text of this run (or its start);
// a pointer only moving does not count.
double SecondsSinceInput();
// No input for IDLE_SECONDS: decorative motion may rest.
bool IsIdle();

// --- feeding (backend and tests)
void QueueButton(int button, bool down);
void QueuePointer(Vector2 position);
void QueueWheel(Vector2 delta);
void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
void QueueKey(Key key, bool down);
void QueueText(std::string utf8);
void QueueComposition(std::string utf8);

}  // namespace Input
}  // namespace engine
