#include "engine/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/SceneObject.h"
#include "engine/SceneVersion.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  SceneVersion::StructureChanged();
  SceneVersion::TransformChanged();
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    const Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3(1);
    SetLocalScale(scale / glm::max(glm::abs(parentScale), Vector3(1e-12f)) * glm::sign(parentScale));
  }
  owner_->OnParentChanged();
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
  SceneVersion::StructureChanged();
  SceneVersion::TransformChanged();
}

Transform* Transform::FindChild(std::string_view name) const {
  for (Transform* child : children_)
    if (child->Owner().Name() == name) return child;
  return nullptr;
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  SceneVersion::StructureChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::SetLocalPosition(const Vector3& position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  SceneVersion::TransformChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  SceneVersion::TransformChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  hasEulerHint_ = false;
  const Quaternion normalized = glm::normalize(rotation);
  if (normalized == localRotation_) return;
  localRotation_ = normalized;
  SceneVersion::TransformChanged();
}

Vector3 Transform::LocalEulerAngles() const {
  return hasEulerHint_ ? Normalize360(eulerHint_) : EulerFromQuaternion(localRotation_);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
  const Quaternion rotation = QuaternionFromEuler(degrees);
  eulerHint_ = degrees;
  hasEulerHint_ = true;
  if (rotation == localRotation_) return;
  localRotation_ = rotation;
  SceneVersion::TransformChanged();
}

Vector3 Transform::Position() const {
  return parent_ ? Vector3(parent_->LocalToWorldMatrix() * Vector4(localPosition_, 1)) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::Rotate(const Vector3& degrees, Space relativeTo) {
  const Quaternion turn = QuaternionFromEuler(degrees);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * Rotation());
}

void Transform::Translate(const Vector3& offset, Space relativeTo) {
  SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  const Vector3 forward = target - Position();
  if (glm::length(forward) < 1e-6f) return;
  SetRotation(LookRotation(forward, worldUp));
}

Matrix4 Transform::LocalMatrix() const {
  Matrix4 m = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Matrix4 Transform::LocalToWorldMatrix() const {
  if (worldAt_ != SceneVersion::Transforms()) {
    world_ = parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
    worldAt_ = SceneVersion::Transforms();
  }
  return world_;
}

Matrix4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(LocalToWorldMatrix() * Vector4(local, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(WorldToLocalMatrix() * Vector4(world, 1));
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return glm::inverse(Rotation()) * world;
}

}  // namespace engine
