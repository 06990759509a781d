#pragma once

#include "engine/Component.h"
#include "engine/ui/Text.h"

// Shows the resolution in use as "1920 x 1080" and follows each change.
class ScreenResolutionView : public engine::Component {
 public:
  static constexpr const char* RESOLUTION_PATTERN = "{0} x {1}";
  // The label; the one on the same object when not set (a null-reference error without one).
  engine::Ref<engine::Text> text;

 protected:
  void OnCreate() override;

 private:
  void Show(int width, int height);
};
