#pragma once
// Where a chosen place ends on the screen: the rig angles that bring a point of the globe to a
// chosen screen point (the middle of what no panel or bar covers), for the camera as it will
// stand once the zoom has settled.

#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace Earth::Rotation {

// The main camera relative to the rig: its distance along the rig's z, its tilt about x, its
// vertical field of view, and the screen it draws on, in pixels.
struct CameraPose {
  float localZ = -500;
  float tilt = 0;
  float fieldOfView = 60;
  engine::Vector2 screen{1280, 720};
};

// The screen point (pixels from the lower left) of `point` with the rig at `rigPosition` turned
// to `angles`; z is the distance in front of the camera.
engine::Vector3 ScreenPointOf(const engine::Vector3& point, const engine::Vector3& rigPosition,
                              const engine::Vector3& angles, const CameraPose& pose);

// The aim for a globe of `radius`: the middle of the part of `uncovered` that the globe's disc
// fills on the screen, drawn towards the disc's middle as far as needed to stay well inside it
// (a place at the disc's rim would be seen edge on).
engine::Vector2 AimPoint(const engine::Rect& uncovered, const engine::Vector3& rigPosition, float radius,
                         const CameraPose& pose);

// Rig angles (z = 0, in [−180, 180], the tilt within ±`maxTilt`) that put `target` at `aim` on
// the screen, found from `start` (the angles that look straight down on it).
engine::Vector3 FramedAngles(const engine::Vector3& target, const engine::Vector3& rigPosition,
                             const engine::Vector3& start, engine::Vector2 aim, const CameraPose& pose, float maxTilt);

}  // namespace Earth::Rotation
