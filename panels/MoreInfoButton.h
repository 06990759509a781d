#pragma once

#include "engine/ui/RectTransform.h"
#include "ui/AbstractButton.h"

// Scrolls the panel content up, step by physics step, until something else holds it (the
// scroll view at its end, or the user).
class MoreInfoButton : public AbstractButton {
 public:
  static constexpr float MOVESPEED = 25;
  engine::Ref<engine::RectTransform> contentRect;

  void OnButtonClicked() override;

 private:
  engine::Routine Scroll();
  engine::RoutineId scroll_ = 0;
};
