#include "globe/FocusFraming.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "globe/Vector3Extensions.h"

namespace Earth::Rotation {
namespace {

constexpr float DISC_SHARE = 0.8f;   // how far from the disc's middle a place still reads well
constexpr float STEP_DEGREES = 0.5f;  // for the slope of the screen point against the angles
constexpr float MAX_STEP = 20;        // degrees per refinement
constexpr float CLOSE_PIXELS = 0.5f;
constexpr int REFINEMENTS = 10;

float TanHalf(const CameraPose& pose) { return std::tan(glm::radians(pose.fieldOfView) * 0.5f); }

}  // namespace

engine::Vector3 ScreenPointOf(const engine::Vector3& point, const engine::Vector3& rigPosition,
                              const engine::Vector3& angles, const CameraPose& pose) {
  const engine::Quaternion rig = engine::QuaternionFromEuler(angles);
  const engine::Quaternion camera = rig * engine::QuaternionFromEuler({pose.tilt, 0, 0});
  const engine::Vector3 eye = rigPosition + rig * engine::Vector3(0, 0, pose.localZ);
  const engine::Vector3 local = glm::inverse(camera) * (point - eye);
  if (std::abs(local.z) < 1e-6f) return {pose.screen * 0.5f, 0};
  const float aspect = pose.screen.x / pose.screen.y;
  const float x = local.x / (local.z * TanHalf(pose) * aspect), y = local.y / (local.z * TanHalf(pose));
  return {(x + 1) * 0.5f * pose.screen.x, (y + 1) * 0.5f * pose.screen.y, local.z};
}

engine::Vector2 AimPoint(const engine::Rect& uncovered, const engine::Vector3& rigPosition, float radius,
                         const CameraPose& pose) {
  const engine::Vector2 middle(ScreenPointOf(rigPosition, rigPosition, {0, 0, 0}, pose));
  const float distance = std::max(std::abs(pose.localZ), radius * 1.001f);
  const float discRadius = std::tan(std::asin(radius / distance)) / TanHalf(pose) * pose.screen.y * 0.5f;
  // The part of the free area that the globe fills, and its middle.
  const float left = std::max(uncovered.x, middle.x - discRadius), right = std::min(uncovered.xMax(), middle.x + discRadius);
  const float bottom = std::max(uncovered.y, middle.y - discRadius), top = std::min(uncovered.yMax(), middle.y + discRadius);
  if (left >= right || bottom >= top) return middle;
  const engine::Vector2 wanted = engine::Vector2((left + right) * 0.5f, (bottom + top) * 0.5f) - middle;
  const float reach = DISC_SHARE * discRadius, length = glm::length(wanted);
  return length <= reach ? middle + wanted : middle + wanted * (reach / length);
}

engine::Vector3 FramedAngles(const engine::Vector3& target, const engine::Vector3& rigPosition,
                             const engine::Vector3& start, engine::Vector2 aim, const CameraPose& pose, float maxTilt) {
  engine::Vector3 angles = start;
  auto at = [&](const engine::Vector3& a) { return engine::Vector2(ScreenPointOf(target, rigPosition, a, pose)); };
  for (int i = 0; i < REFINEMENTS; ++i) {
    const engine::Vector2 miss = at(angles) - aim;
    if (glm::length(miss) < CLOSE_PIXELS) break;
    const engine::Vector2 byX = (at(angles + engine::Vector3(STEP_DEGREES, 0, 0)) - at(angles)) / STEP_DEGREES;
    const engine::Vector2 byY = (at(angles + engine::Vector3(0, STEP_DEGREES, 0)) - at(angles)) / STEP_DEGREES;
    const float determinant = byX.x * byY.y - byY.x * byX.y;
    if (std::abs(determinant) < 1e-6f) break;
    engine::Vector2 step((miss.x * byY.y - byY.x * miss.y) / determinant, (byX.x * miss.y - miss.x * byX.y) / determinant);
    if (glm::length(step) > MAX_STEP) step *= MAX_STEP / glm::length(step);
    angles -= engine::Vector3(step, 0);
    Vector3Extensions::FixEulerAngles(angles);
    angles.x = std::clamp(angles.x, -maxTilt, maxTilt);
  }
  Vector3Extensions::FixEulerAngles(angles);
  angles.x = std::clamp(angles.x, -maxTilt, maxTilt);
  return angles;
}

}  // namespace Earth::Rotation
