#pragma once

#include <memory>
#include <vector>

#include "app/Singleton.h"
#include "globe/MovementAction.h"

namespace Earth::Rotation {

// Applies the movements that are open; the automatic spin (static) gives way while any
// dynamic movement (drag, slider, focus) is open.
class EarthRotationModel : public Singleton<EarthRotationModel> {
 public:
  void StartRotation(const std::shared_ptr<MovementAction>& action);
  void SetRotation(float y);
  void SetRotation(engine::Vector3 angles);
  void StaticMovement(float y);
  // Drops the first entry that is this very action; the action's events stay subscribed.
  void Break(MovementAction& action);
  const std::vector<std::shared_ptr<MovementAction>>& MovementActions() const { return movementActions_; }

 protected:
  void OnCreate() override;

 private:
  std::vector<std::shared_ptr<MovementAction>> movementActions_;
};

}  // namespace Earth::Rotation
