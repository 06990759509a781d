#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

// Keeps a centred window at its size where the parent has room for it, and shrinks it to the
// parent, less a margin on every side, where it has not (a narrow or short window).
class FitInParent : public engine::Component {
 public:
  engine::Vector2 size{0, 0};
  float margin = 12;

  void Apply();

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  engine::Vector2 parentSize_{-1, -1};
};
