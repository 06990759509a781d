#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class SceneObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Owner() const { return *owner_; }

  // --- hierarchy
  Transform* Parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const { return *children_.at(index); }
  const std::vector<Transform*>& Children() const { return children_; }
  // The direct child with this name, or null.
  Transform* FindChild(std::string_view name) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;

  // --- local values
  const Vector3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position);
  const Quaternion& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  const Vector3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale);
  // Euler angles in degrees, each read back in [0, 360); the written angles are kept exactly.
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  // --- world values
  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const { return EulerFromQuaternion(Rotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(QuaternionFromEuler(degrees)); }
  Vector3 LossyScale() const;

  Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
  Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
  Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }

  // --- operations
  // Turns by Euler angles in degrees, about local axes (Self) or world axes (World).
  void Rotate(const Vector3& degrees, Space relativeTo = Space::Self);
  void Translate(const Vector3& offset, Space relativeTo = Space::Self);
  // Points the forward axis at the target, the up axis towards `worldUp`.
  void LookAt(const Vector3& target, const Vector3& worldUp = {0, 1, 0});

  Matrix4 LocalMatrix() const;
  Matrix4 LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const;

 private:
  friend class SceneObject;
  friend class ObjectRegistry;
  void DetachFromParent();

  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Vector3 eulerHint_{0, 0, 0};  // the angles last written, valid while hasEulerHint_
  bool hasEulerHint_ = true;
  // LocalToWorldMatrix as last computed, while no transform has changed since.
  mutable Matrix4 world_{1};
  mutable std::uint64_t worldAt_ = 0;
};

}  // namespace engine
