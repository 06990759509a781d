#pragma once
// A named, tagged node of a scene: a transform and the components attached to it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class Component;

class SceneObject final : public Object {
 public:
  // A new active object in the active scene (or in the parent's scene, as the parent's child).
  static SceneObject* Create(std::string name = "SceneObject", Transform* parent = nullptr);
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  // The handle of the scene the object belongs to (see SceneManager).
  int SceneHandle() const { return scene_; }

  // Adds a component constructed from the arguments; it is created and enabled at once when the
  // object is active (during a scene build: when the build has finished).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Calls `visit` with each T on this object, in order (what GetComponents lists, with no list).
  template <class T, class F>
  void ForEachComponent(F&& visit) const;
  // The first T on this object or a descendant (depth first); inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class ObjectRegistry;
  friend class Transform;
  friend void DontDestroyOnLoad(SceneObject& object);
  explicit SceneObject(std::string name) : name_(std::move(name)) {}

  void Attach(std::unique_ptr<Component> component);
  void OnParentChanged();

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  int scene_ = 0;
  std::size_t slot_ = 0;  // index in the registry
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/Component.h"

template <class T>
T* engine::SceneObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> engine::SceneObject::GetComponents() const {
  std::vector<T*> found;
  ForEachComponent<T>([&](T& t) { found.push_back(&t); });
  return found;
}

template <class T, class F>
void engine::SceneObject::ForEachComponent(F&& visit) const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) visit(*t);
}

template <class T>
T* engine::SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const Transform* child : transform_.Children())
    if (T* found = child->Owner().GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
T* engine::SceneObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->Parent())
    if (T* found = t->Owner().GetComponent<T>()) return found;
  return nullptr;
}
