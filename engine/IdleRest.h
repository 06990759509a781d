#pragma once
// Rests decorative motion while nobody uses the program: disables the components it is given
// once Input::IsIdle() holds, and enables again, at the first input, those it disabled. A
// resting component's picture stands still, so the frame loop can rest too.

#include <vector>

#include "engine/Component.h"

namespace engine {

class IdleRest : public Component {
 public:
  std::vector<Ref<Component>> motions;

  bool IsResting() const { return resting_; }

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Rest();
  void Wake();
  std::vector<Ref<Component>> rested_;  // the motions this rest disabled
  bool resting_ = false;
};

}  // namespace engine
