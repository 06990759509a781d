#pragma once
// Tints a graphic for a state (hovered, held, dragged) and gives its own colour back after; a
// colour set by others while no tint is shown is kept.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class StateTint {
 public:
  static constexpr float HOVER = 1.45f;
  static constexpr float HELD = 0.72f;

  // Multiplies the graphic's own colour by `factor` (1: no tint).
  void Show(Graphic* graphic, float factor);

 private:
  Ref<Graphic> tinted_;
  Vector4 baseColor_{1, 1, 1, 1};
};

}  // namespace engine
