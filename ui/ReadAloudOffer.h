#pragma once
// Dims the read-aloud settings and takes their presses where no voice speaks the device's
// language: the switch and the speed would change nothing there.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"

class ReadAloudOffer : public engine::Component {
 public:
  static constexpr float DIMMED = 0.4f;
  engine::Ref<engine::CanvasGroup> group;

 protected:
  void OnEnable() override;
};
