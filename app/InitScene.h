#pragma once

#include <string>

#include "engine/Component.h"

// The start scene's component: waits one second and for the end of start-up, then loads the
// next scene in the background.
class InitScene : public engine::Component {
 public:
  std::string nextSceneName = "GlobeMainScene";

 protected:
  void OnStart() override;

 private:
  engine::Routine WaitThenLoad();
  void OnInitialized();
};
