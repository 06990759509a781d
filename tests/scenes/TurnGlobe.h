#pragma once
// Turns the main scene's globe so that a place on it faces the camera.

#include <cmath>

#include "engine/Math.h"
#include "globe/EarthRotationController.h"

namespace testing_support {

inline void TurnGlobeToFace(const engine::Vector3& place) {
  const engine::Vector3 d = glm::normalize(place);
  Earth::Rotation::EarthRotationController::Instance()->SetRotationAngle(
      {glm::degrees(std::asin(d.y)), -glm::degrees(std::atan2(d.x, -d.z)), 0});
}

}  // namespace testing_support
