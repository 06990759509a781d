#pragma once
// F11 switches between the window and full screen, as desktop programs do.

#include "engine/Component.h"

class FullScreenKey : public engine::Component {
 protected:
  void OnUpdate() override;
};
