#include "engine/IdleRest.h"

#include "engine/Input.h"

namespace engine {

void IdleRest::OnUpdate() {
  const bool idle = Input::IsIdle();
  if (idle && !resting_) Rest();
  else if (!idle && resting_) Wake();
}

// NOTE: a rest ends with this component, so that nothing stays disabled by a rest nobody ends.
void IdleRest::OnDisable() {
  if (resting_) Wake();
}

void IdleRest::Rest() {
  resting_ = true;
  for (const Ref<Component>& motion : motions)
    if (motion && motion->IsEnabled()) {
      motion->SetEnabled(false);
      rested_.push_back(motion);
    }
}

void IdleRest::Wake() {
  resting_ = false;
  for (const Ref<Component>& motion : rested_)
    if (motion) motion->SetEnabled(true);
  rested_.clear();
}

}  // namespace engine
