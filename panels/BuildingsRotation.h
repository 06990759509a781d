#pragma once

#include "engine/Component.h"

// Turns a preview model about its own forward axis.
class BuildingsRotation : public engine::Component {
 public:
  float speed = 10;  // degrees per second

 protected:
  void OnUpdate() override;
};
