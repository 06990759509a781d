#pragma once

#include "engine/Component.h"

// Sets the application's target frame rate when created.
class SetTargetFPS : public engine::Component {
 public:
  static constexpr int SMOOTH_FPS = 60;

 protected:
  void OnCreate() override;
};
