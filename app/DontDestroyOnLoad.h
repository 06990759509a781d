#pragma once

#include "engine/Component.h"

// Keeps its own object across scene loads.
class DontDestroyOnLoad : public engine::Component {
 protected:
  void OnCreate() override;
};
