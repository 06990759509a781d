#pragma once
// F11 switches between the window and full screen at the display's size, as desktop programs do.

#include "engine/Component.h"

class FullScreenKey : public engine::Component {
 protected:
  void OnUpdate() override;

 private:
  int windowWidth_ = 0, windowHeight_ = 0;  // the window's size before full screen
};
