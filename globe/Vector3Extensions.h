#pragma once

#include "engine/Math.h"

namespace Vector3Extensions {

constexpr float ANGLE_LIMIT = 180;
constexpr float FIX_ANGLE_VALUE = 360;

// Brings each angle into [−180, 180]: above 180 loses 360, then below −180 gains 360.
void FixEulerAngles(engine::Vector3& angles);

}  // namespace Vector3Extensions
