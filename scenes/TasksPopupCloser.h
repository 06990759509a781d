#pragma once

#include "engine/Component.h"
#include "engine/ui/Canvas.h"

// Hides the task pop-up's group when the task buttons announce that it closes.
class TasksPopupCloser : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> popup;

 protected:
  void OnCreate() override;
};
