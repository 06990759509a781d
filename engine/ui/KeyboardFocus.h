#pragma once
// Moves the keyboard focus through the visible buttons (Tab forward, Shift+Tab back, in reading
// order), presses the focused one with Enter, and draws a ring round it. A pointer press hides
// the ring until the next Tab. Put it on an element that fills the top-most canvas.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {

class KeyboardFocus : public Component {
 public:
  static constexpr float RING_WIDTH = 3;
  Vector4 ringColor{1, 0.85f, 0.3f, 1};

  Button* Focused() const { return focused_.Get(); }
  // The buttons Tab moves through, in reading order (top to bottom, then left to right).
  static std::vector<Button*> Candidates();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Move(int step);
  void PlaceRing();

  Ref<Button> focused_;
  bool ringShown_ = false;
  Ref<Image> sides_[4];
};

}  // namespace engine
