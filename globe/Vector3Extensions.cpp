#include "globe/Vector3Extensions.h"

namespace Vector3Extensions {

void FixEulerAngles(engine::Vector3& angles) {
  for (int i = 0; i < 3; ++i) {
    if (angles[i] > ANGLE_LIMIT) angles[i] -= FIX_ANGLE_VALUE;
    if (angles[i] < -ANGLE_LIMIT) angles[i] += FIX_ANGLE_VALUE;
  }
}

}  // namespace Vector3Extensions
