#pragma once
// Moves the keyboard focus through the visible controls — buttons, sliders and check boxes —
// with Tab (Shift+Tab back), in reading order: group by group (each element right under a
// canvas is a group), and inside a group row by row, from the right on a right-to-left device.
// Enter or Space presses the focused button or flips the focused check box; the arrow keys move
// the focused slider (Shift for larger steps), Home and End take it to its ends. A ring is drawn
// round the focused control; a pointer press hides it until the next Tab. Put it on an element
// that fills the top-most canvas.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace engine {

class Slider;

class KeyboardFocus : public Component {
 public:
  static constexpr float RING_WIDTH = 3;
  // An arrow moves a slider by this share of its range; with Shift, by the larger one.
  static constexpr float SLIDER_STEP = 0.05f;
  static constexpr float SLIDER_LARGE_STEP = 0.25f;
  Vector4 ringColor{1, 0.85f, 0.3f, 1};
  // Raised when Tab brings the focus to a control.
  Event<Component&> onFocusMoved;

  Component* Focused() const { return focused_.Get(); }
  // The controls Tab moves through, in reading order.
  static std::vector<Component*> Candidates();
  // Whether the control under the ring takes this key this frame (a slider its arrows, Home
  // and End; every control Space), so the key's other meaning waits.
  static bool TakesKey(Key key);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Move(int step);
  void Act(Component& control);
  void PlaceRing();

  Ref<Component> focused_;
  bool ringShown_ = false;
  Ref<Image> sides_[4];
};

// The value a key moves a slider to: the arrows along it step towards its end or its start,
// those across it Up and Right up, Down and Left down; Home and End its ends.
float SliderValueAfterKey(const Slider& slider, Key key, bool large);

}  // namespace engine
