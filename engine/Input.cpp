#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <set>
#include <variant>
#include <vector>

#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

struct ButtonEvent { int button; bool down; };
struct PointerEvent { Vector2 position; };
struct WheelEvent { Vector2 delta; };
struct TouchEvent { int fingerId; TouchPhase phase; Vector2 position; };
struct KeyEvent { Key key; bool down; };
struct TextEvent { std::string text; bool composing; };
using RawEvent = std::variant<ButtonEvent, PointerEvent, WheelEvent, TouchEvent, KeyEvent, TextEvent>;

struct InputState {
  std::vector<RawEvent> queue;
  std::array<bool, Input::MAX_BUTTONS> held{}, down{}, up{};
  Vector2 pointer{0, 0};
  bool pointerFromTouch = false;  // the pointer was last placed by a touch, not by the mouse
  Vector2 wheel{0, 0};
  std::vector<Touch> touches;
  int primaryFinger = -1;
  std::set<int> keysHeld, keysDown;
  std::string text, composition;
  double lastInput = 0;  // real seconds since start-up
};

InputState& S() {
  static InputState state;
  return state;
}

bool ValidButton(int button) { return button >= 0 && button < Input::MAX_BUTTONS; }

void Press(InputState& s, int button, bool isDown) {
  if (!ValidButton(button)) return;
  if (isDown && !s.held[button]) s.down[button] = true;
  if (!isDown && s.held[button]) s.up[button] = true;
  s.held[button] = isDown;
}

void Apply(InputState& s, const TouchEvent& e) {
  auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
  if (e.phase == TouchPhase::Began) {
    if (it == s.touches.end()) {
      s.touches.push_back({e.fingerId, e.position, {0, 0}, TouchPhase::Began});
    } else {
      *it = {e.fingerId, e.position, {0, 0}, TouchPhase::Began};
    }
    if (s.primaryFinger < 0) {
      s.primaryFinger = e.fingerId;
      s.pointer = e.position;
      s.pointerFromTouch = true;
      Press(s, 0, true);
    }
    return;
  }
  if (it == s.touches.end()) return;
  it->delta += e.position - it->position;
  it->position = e.position;
  const bool ending = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
  if (ending) it->phase = e.phase;
  else if (e.phase == TouchPhase::Moved && it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
  if (e.fingerId == s.primaryFinger) {
    s.pointer = e.position;
    s.pointerFromTouch = true;
    if (ending) {
      Press(s, 0, false);
      s.primaryFinger = -1;
    }
  }
}

}  // namespace

namespace Input {

bool IsButtonHeld(int button) { return ValidButton(button) && S().held[button]; }
bool ButtonWentDown(int button) { return ValidButton(button) && S().down[button]; }
bool ButtonWentUp(int button) { return ValidButton(button) && S().up[button]; }
Vector2 PointerPosition() { return S().pointer; }
bool PointerFromTouch() { return S().pointerFromTouch; }
Vector2 WheelDelta() { return S().wheel; }
int TouchCount() { return static_cast<int>(S().touches.size()); }
Touch GetTouch(int index) {
  const auto& touches = S().touches;
  return index >= 0 && index < TouchCount() ? touches[index] : Touch{};
}
bool IsKeyHeld(Key key) { return S().keysHeld.contains(static_cast<int>(key)); }
bool KeyWentDown(Key key) { return S().keysDown.contains(static_cast<int>(key)); }
const std::string& TextEntered() { return S().text; }
const std::string& CompositionText() { return S().composition; }
double SecondsSinceInput() { return Time::RealSinceStartup() - S().lastInput; }
bool IsIdle() { return SecondsSinceInput() >= IDLE_SECONDS; }

void QueueButton(int button, bool down) { S().queue.push_back(ButtonEvent{button, down}); }
void QueuePointer(Vector2 position) { S().queue.push_back(PointerEvent{position}); }
void QueueWheel(Vector2 delta) { S().queue.push_back(WheelEvent{delta}); }
void QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
  S().queue.push_back(TouchEvent{fingerId, phase, position});
}
void QueueKey(Key key, bool down) { S().queue.push_back(KeyEvent{key, down}); }
void QueueText(std::string utf8) { S().queue.push_back(TextEvent{std::move(utf8), false}); }
void QueueComposition(std::string utf8) { S().queue.push_back(TextEvent{std::move(utf8), true}); }

}  // namespace Input

void detail::InputBeginFrame() {
  InputState& s = S();
  s.down.fill(false);
  s.up.fill(false);
  s.wheel = {0, 0};
  s.keysDown.clear();
  s.text.clear();
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : s.touches) {
    t.delta = {0, 0};
    t.phase = TouchPhase::Stationary;
  }
  std::vector<RawEvent> queue = std::move(s.queue);
  s.queue.clear();
  for (RawEvent& raw : queue) {
    if (!std::holds_alternative<PointerEvent>(raw)) s.lastInput = Time::RealSinceStartup();
    if (auto* e = std::get_if<ButtonEvent>(&raw)) {
      Press(s, e->button, e->down);
      s.pointerFromTouch = false;
    } else if (auto* p = std::get_if<PointerEvent>(&raw)) {
      s.pointer = p->position;
      s.pointerFromTouch = false;
    } else if (auto* w = std::get_if<WheelEvent>(&raw)) s.wheel += w->delta;
    else if (auto* t = std::get_if<TouchEvent>(&raw)) Apply(s, *t);
    else if (auto* k = std::get_if<KeyEvent>(&raw)) {
      const int code = static_cast<int>(k->key);
      if (k->down && !s.keysHeld.contains(code)) s.keysDown.insert(code);
      if (k->down) s.keysHeld.insert(code); else s.keysHeld.erase(code);
    } else if (auto* x = std::get_if<TextEvent>(&raw)) {
      if (x->composing) {
        s.composition = x->text;
      } else {
        s.text += x->text;
        s.composition.clear();
      }
    }
  }
}

void detail::InputReset() { S() = InputState{}; }

}  // namespace engine
