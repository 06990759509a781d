#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider.h"
#include "engine/SceneManager.h"

namespace engine {

bool SphereCollider::Intersect(const Ray& ray, float& distance, Vector3& normal) const {
  const Transform& t = GetTransform();
  const Vector3 scale = glm::abs(t.LossyScale());
  const float r = radius * std::max({scale.x, scale.y, scale.z});
  const Vector3 c = t.TransformPoint(center);
  const Vector3 toCenter = ray.origin - c;
  const float b = glm::dot(toCenter, ray.direction);
  const float q = glm::dot(toCenter, toCenter) - r * r;
  const float discriminant = b * b - q;
  if (discriminant < 0) return false;
  const float root = std::sqrt(discriminant);
  float d = -b - root;
  if (d < 0) d = -b + root;  // the ray starts inside the sphere
  if (d < 0) return false;
  distance = d;
  normal = glm::normalize(ray.GetPoint(d) - c);
  return true;
}

bool BoxCollider::Intersect(const Ray& ray, float& distance, Vector3& normal) const {
  // In the box's local space the ray keeps its parameter: world = o + t·d maps to o' + t·d'.
  const Matrix4 toLocal = GetTransform().WorldToLocalMatrix();
  const Vector3 o = Vector3(toLocal * Vector4(ray.origin, 1)) - center;
  const Vector3 d = Vector3(toLocal * Vector4(ray.direction, 0));
  const Vector3 half = size * 0.5f;
  float tNear = -std::numeric_limits<float>::infinity(), tFar = std::numeric_limits<float>::infinity();
  int axisNear = -1;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(d[axis]) < 1e-12f) {
      if (o[axis] < -half[axis] || o[axis] > half[axis]) return false;
      continue;
    }
    float t1 = (-half[axis] - o[axis]) / d[axis];
    float t2 = (half[axis] - o[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tNear) {
      tNear = t1;
      axisNear = axis;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return false;
  }
  if (tFar < 0) return false;
  distance = tNear >= 0 ? tNear : tFar;
  if (axisNear < 0 || tNear < 0) {
    normal = -ray.direction;  // the ray starts inside the box
    return true;
  }
  Vector3 localNormal(0);
  localNormal[axisNear] = d[axisNear] > 0 ? -1.0f : 1.0f;
  normal = glm::normalize(GetTransform().TransformDirection(localNormal));
  return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  bool found = false;
  Ray unit{ray.origin, glm::normalize(ray.direction)};
  for (Component* c : AllComponents()) {
    auto* collider = dynamic_cast<Collider*>(c);
    if (!collider || !collider->IsAlive() || !collider->IsActiveAndEnabled()) continue;
    float distance = 0;
    Vector3 normal;
    if (!collider->Intersect(unit, distance, normal) || distance > maxDistance) continue;
    if (found && distance >= hit.distance) continue;
    found = true;
    hit = RaycastHit{Ref<Collider>(collider), unit.GetPoint(distance), normal, distance};
  }
  return found;
}

}  // namespace engine
