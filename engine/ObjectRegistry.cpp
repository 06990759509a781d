#include "engine/ObjectRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/SceneVersion.h"
#include "engine/TypeName.h"
#include "engine/World.h"

namespace engine {

SceneObject* ObjectRegistry::CreateObject(std::string name, Transform* parent, int scene) {
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
  SceneObject* raw = object.get();
  raw->scene_ = scene;
  raw->slot_ = objects_.size();
  objects_.push_back(std::move(object));
  if (parent) {
    raw->transform_.SetParent(parent, false);
    raw->scene_ = parent->Owner().scene_;
  }
  return raw;
}

void ObjectRegistry::Register(Component& component) {
  component.order_ = nextOrder_++;
  components_.push_back(&component);
  if (deferDepth_ == 0) Sync(component);
}

void ObjectRegistry::Invoke(Component& component, void (Component::*hook)(), const char* hookName) {
  try {
    (component.*hook)();
  } catch (const std::exception& error) {
    Log::Exception(component.TypeName() + "." + hookName + " on \"" + component.Owner().Name() +
                   "\": " + error.what());
  }
}

void ObjectRegistry::Sync(Component& c) {
  if (c.destroyed_) return;
  if (deferDepth_ > 0) {
    deferred_.emplace_back(c.owner_);
    return;
  }
  SceneObject& object = *c.owner_;
  if (object.activeInHierarchy_ && !c.created_) {
    c.created_ = true;
    Invoke(c, &Component::OnCreate, "OnCreate");
    if (c.destroyed_) return;
  }
  const bool shouldBeLive = object.activeInHierarchy_ && c.enabled_ && c.created_;
  if (shouldBeLive && !c.live_) {
    c.live_ = true;
    SceneVersion::StructureChanged();
    Invoke(c, &Component::OnEnable, "OnEnable");
    if (!c.started_ && !c.startQueued_ && !c.destroyed_) {
      c.startQueued_ = true;
      startQueue_.push_back(&c);
    }
  } else if (!shouldBeLive && c.live_) {
    c.live_ = false;
    SceneVersion::StructureChanged();
    Invoke(c, &Component::OnDisable, "OnDisable");
    c.enabledSubscriptions_.clear();
  }
  if (!object.activeInHierarchy_) routines_.StopAllOf(c);
}

void ObjectRegistry::RefreshActivation(SceneObject& object) {
  const Transform* parent = object.transform_.Parent();
  const bool active = object.activeSelf_ && (!parent || parent->Owner().activeInHierarchy_);
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  SceneVersion::StructureChanged();
  if (deferDepth_ > 0) {
    deferred_.emplace_back(&object);
  } else {
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) Sync(*object.components_[i]);
  }
  const std::vector<Transform*> children = object.transform_.Children();
  for (Transform* child : children) RefreshActivation(child->Owner());
}

void ObjectRegistry::EndDeferral() {
  if (--deferDepth_ > 0) return;
  // Scene build finished: create and enable in the order the components were added.
  std::vector<Component*> pending;
  for (Component* c : components_)
    if (!c->destroyed_ && !c->created_) pending.push_back(c);
  std::vector<Ref<SceneObject>> changed = std::move(deferred_);
  deferred_.clear();
  for (Component* c : pending) Sync(*c);
  for (auto& object : changed)
    if (object)
      for (std::size_t i = 0; i < object->components_.size(); ++i) Sync(*object->components_[i]);
}

void ObjectRegistry::StartPending() {
  // Starting may queue more (a start hook adding components); they start in the same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (c->destroyed_) continue;
    c->startQueued_ = false;
    if (!c->live_ || c->started_) continue;
    c->started_ = true;
    Invoke(*c, &Component::OnStart, "OnStart");
  }
  startQueue_.clear();
}

void ObjectRegistry::DestroyTree(SceneObject& object, std::vector<SceneObject*>& destroyed) {
  const std::vector<Transform*> children = object.transform_.Children();
  for (Transform* child : children) DestroyTree(child->Owner(), destroyed);
  for (std::size_t i = 0; i < object.components_.size(); ++i) TearDown(*object.components_[i]);
  object.destroyed_ = true;
  object.MarkDestroyed();
  destroyed.push_back(&object);
}

void ObjectRegistry::DestroyNow(SceneObject& object) {
  if (object.destroyed_) return;
  std::vector<SceneObject*> destroyed;
  DestroyTree(object, destroyed);
  object.transform_.DetachFromParent();
  // Only this tree moves to the dead list; the rest of the registry is not looked at.
  for (SceneObject* dead : destroyed) {
    dead->transform_.children_.clear();
    dead->transform_.parent_ = nullptr;
    deadObjects_.push_back(std::move(objects_[dead->slot_]));
  }
  anyDead_ = true;
  SceneVersion::StructureChanged();
  SceneVersion::TransformChanged();
}

void ObjectRegistry::TearDown(Component& c) {
  if (c.destroyed_) return;
  if (c.live_) {
    c.live_ = false;
    SceneVersion::StructureChanged();
    Invoke(c, &Component::OnDisable, "OnDisable");
    c.enabledSubscriptions_.clear();
  }
  c.destroyed_ = true;
  SceneVersion::StructureChanged();
  routines_.StopAllOf(c);
  if (c.created_) Invoke(c, &Component::OnDestroy, "OnDestroy");
  c.subscriptions_.clear();
  c.MarkDestroyed();
}

void ObjectRegistry::DestroyNow(Component& c) {
  if (c.destroyed_) return;
  TearDown(c);
  auto& list = c.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    deadComponents_.push_back(std::move(*it));
    list.erase(it);
    anyDead_ = true;
  }
}

void ObjectRegistry::FlushDestroys() {
  // Destroy hooks may queue more destroys; loop until none are left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& c : components)
      if (c) DestroyNow(*c);
    auto objectsToDestroy = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& object : objectsToDestroy)
      if (object) DestroyNow(*object);
  }
}

void ObjectRegistry::DestroyRootsOutside(int keptScene) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    SceneObject* object = objects_[i].get();
    if (object && !object->destroyed_ && object->scene_ != keptScene && !object->GetTransform().Parent())
      DestroyNow(*object);
  }
}

void ObjectRegistry::DestroyAll() { DestroyRootsOutside(-1); }

void ObjectRegistry::ReleaseDead() {
  if (!anyDead_) return;
  anyDead_ = false;
  std::erase_if(components_, [](Component* c) { return c->destroyed_; });
  std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
  std::erase_if(objects_, [](const auto& o) { return o == nullptr; });
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
  deadComponents_.clear();
  deadObjects_.clear();
}

void ObjectRegistry::RunFixedUpdates() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->live_ && c->started_ && !c->destroyed_) Invoke(*c, &Component::OnFixedUpdate, "OnFixedUpdate");
  }
}

void ObjectRegistry::RunUpdates() {
  // Components added during the updates are updated from the next frame on.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c->live_ && c->started_ && !c->destroyed_) Invoke(*c, &Component::OnUpdate, "OnUpdate");
  }
}

void ObjectRegistry::Notify(void (Component::*hook)(bool), const char* hookName, bool value) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->live_ || c->destroyed_) continue;
    try {
      (c->*hook)(value);
    } catch (const std::exception& error) {
      Log::Exception(c->TypeName() + "." + hookName + ": " + error.what());
    }
  }
}

// ---------------------------------------------------------------------------------------------
// SceneObject and Component members that need the registry

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
  return World::Get().objects.CreateObject(std::move(name), parent, World::Get().scenes.ActiveHandle());
}

SceneObject::~SceneObject() = default;

void SceneObject::SetTag(std::string tag) {
  tag_ = std::move(tag);
  SceneVersion::StructureChanged();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  World::Get().objects.RefreshActivation(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  if (destroyed_) throw std::logic_error("AddComponent on a destroyed object \"" + name_ + "\"");
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  SceneVersion::StructureChanged();
  World::Get().objects.Register(c);
}

void SceneObject::OnParentChanged() {
  World::Get().objects.RefreshActivation(*this);
}

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

std::string Component::TypeName() const { return TypeNameOf(typeid(*this)); }

std::string TypeNameOf(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const auto colon = name.rfind("::", name.find('<'));
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World::Get().objects.Sync(*this);
}

// ---------------------------------------------------------------------------------------------
// Public object functions

void DontDestroyOnLoad(SceneObject& object) {
  SceneObject& root = object.GetTransform().Root().Owner();
  std::vector<SceneObject*> stack{&root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->scene_ = SceneManager::PERSISTENT_SCENE;
    for (Transform* child : o->GetTransform().Children()) stack.push_back(&child->Owner());
  }
}

void Destroy(SceneObject& object) { World::Get().objects.QueueDestroy(object); }
void Destroy(Component& component) { World::Get().objects.QueueDestroy(component); }
void DestroyImmediate(SceneObject& object) { World::Get().objects.DestroyNow(object); }
void DestroyImmediate(Component& component) { World::Get().objects.DestroyNow(component); }

const std::vector<Component*>& AllComponents() { return World::Get().objects.Components(); }

SceneObject* FindObject(const std::string& name) {
  for (const auto& o : World::Get().objects.Objects())
    if (o && o->IsAlive() && o->ActiveInHierarchy() && o->Name() == name) return o.get();
  return nullptr;
}

SceneObject* FindWithTag(const std::string& tag) {
  for (const auto& o : World::Get().objects.Objects())
    if (o && o->IsAlive() && o->ActiveInHierarchy() && o->CompareTag(tag)) return o.get();
  return nullptr;
}

std::vector<SceneObject*> FindAllWithTag(const std::string& tag) {
  std::vector<SceneObject*> found;
  for (const auto& o : World::Get().objects.Objects())
    if (o && o->IsAlive() && o->ActiveInHierarchy() && o->CompareTag(tag)) found.push_back(o.get());
  return found;
}

}  // namespace engine
