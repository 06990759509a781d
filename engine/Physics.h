#pragma once
// Ray casts against the colliders of the loaded scenes.

#include <limits>

#include "engine/Math.h"
#include "engine/Ray.h"
#include "engine/Ref.h"

namespace engine {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
};

namespace Physics {

// The nearest hit of an enabled collider on an active object within maxDistance, if any.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace Physics
}  // namespace engine
