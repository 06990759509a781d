#pragma once

#include "engine/Component.h"

// Moves its element down by `delta` screen units once, clear of a camera cut-out at the top.
class UITopHoleDeviceSillyController : public engine::Component {
 public:
  float delta = 0;

 protected:
  // A null-reference error without a rectangle transform.
  void OnCreate() override;
};
