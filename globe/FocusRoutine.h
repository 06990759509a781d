#pragma once
// The focus shared by the country and the object selectors: eases the camera rig's angles
// towards those that look straight down on a target, one physics step at a time, and gives way
// as soon as the primary pointer button is held.

#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/Rect.h"
#include "globe/MovementAction.h"

namespace Earth::Rotation {

struct Focus {
  static constexpr float EPSILON = 0.5f;  // arrival threshold, squared degrees
  // A framed focus keeps within the drag's tilt limits, which would otherwise snap it back.
  static constexpr float MAX_TILT = 70;

  engine::Vector3 target;      // world position of the place to face
  float rotationSpeed = 0.1f;  // easing factor per physics step
  engine::Vector3 correction{-4, 0, 0};
  // When set: the screen area no panel or bar covers. The place then ends in its middle (as near
  // as the globe's disc allows) for the camera as the zoom will leave it, and the correction is
  // not used.
  std::function<engine::Rect()> uncovered;
};

// The rig angles that put the camera above `target`, with the correction added, in [−180, 180].
engine::Vector3 FocusAngles(const engine::Vector3& target, const engine::Vector3& rigPosition,
                            const engine::Vector3& correction);

// Ends and drops `action` if one is open, opens a new dynamic one and runs the focus with it.
engine::Routine RunFocus(std::shared_ptr<MovementAction>& action, Focus focus);

}  // namespace Earth::Rotation
