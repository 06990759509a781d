#pragma once

#include "engine/Component.h"
#include "ui/AbstractCanvasView.h"

// Lifts the cover over the screen once the main scene has loaded; other scenes leave it as it is.
class SceneBlackoutController : public engine::Component {
 public:
  engine::Ref<AbstractCanvasView> view;

 protected:
  void OnCreate() override;
};
