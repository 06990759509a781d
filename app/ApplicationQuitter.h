#pragma once

#include "engine/Component.h"
#include "engine/ui/Button.h"

// Quits from its button: at once when isDirectExit, else by asking for the quit pop-up.
class ApplicationQuitter : public engine::Component {
 public:
  engine::Ref<engine::Button> exitBtn;
  bool isDirectExit = false;

  void QuitApp();

 protected:
  void OnCreate() override;
};
