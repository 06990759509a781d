#pragma once
// Shapes that ray casts hit. The hit reports the collider; its object carries the tag and name.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ray.h"

namespace engine {

class Collider : public Component {
 public:
  Vector3 center{0, 0, 0};  // in the object's local space
  // Distance along the ray to the first point of the shape, when the ray meets it.
  virtual bool Intersect(const Ray& ray, float& distance, Vector3& normal) const = 0;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // scaled by the largest axis of the object's scale
  bool Intersect(const Ray& ray, float& distance, Vector3& normal) const override;
};

class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};  // local size, scaled and turned with the object
  bool Intersect(const Ray& ray, float& distance, Vector3& normal) const override;
};

}  // namespace engine
