#include "engine/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "engine/TypeName.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// The world instance

std::unique_ptr<World>& World::Slot() {
  static std::unique_ptr<World> world;
  return world;
}

World& World::Get() {
  auto& world = Slot();
  if (!world) throw std::logic_error("the engine is not initialised (Application::Init)");
  return *world;
}

bool World::Exists() { return Slot() != nullptr; }

void World::Create() {
  Slot() = std::make_unique<World>();
  World& w = *Slot();
  w.scenes.push_back({SceneManager::PERSISTENT_SCENE, "DontDestroyOnLoad", -1});
  w.scenes.push_back({w.nextSceneHandle++, "Untitled", -1});
  w.activeScene = w.scenes.back().handle;
}

void World::Destroy() {
  auto& slot = Slot();
  if (!slot) return;
  World& w = *slot;
  // Everything still alive is disabled and destroyed, roots first in creation order.
  for (std::size_t i = 0; i < w.objects.size(); ++i) {
    SceneObject* object = w.objects[i].get();
    if (object && !object->destroyed_ && !object->GetTransform().Parent()) w.DestroyNow(*object);
  }
  for (auto& state : w.routines)
    if (state->top) state->top.destroy();
  w.routines.clear();
  w.ReleaseDead();
  // Newest first: state made later may refer to state made earlier.
  for (auto it = w.perRun.rbegin(); it != w.perRun.rend(); ++it) it->destroy(it->state);
  w.perRun.clear();
  slot.reset();
}

// ---------------------------------------------------------------------------------------------
// Objects and the life cycle

SceneObject* World::CreateObject(std::string name, Transform* parent) {
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
  SceneObject* raw = object.get();
  raw->scene_ = activeScene;
  objects.push_back(std::move(object));
  if (parent) {
    raw->transform_.SetParent(parent, false);
    raw->scene_ = parent->Owner().scene_;
  }
  return raw;
}

void World::Register(Component& component) {
  component.order_ = nextOrder++;
  components.push_back(&component);
  if (deferDepth == 0) Sync(component);
}

void World::Invoke(Component& component, void (Component::*hook)(), const char* hookName) {
  try {
    (component.*hook)();
  } catch (const std::exception& error) {
    Log::Exception(component.TypeName() + "." + hookName + " on \"" + component.Owner().Name() +
                   "\": " + error.what());
  }
}

void World::Sync(Component& c) {
  if (c.destroyed_) return;
  if (deferDepth > 0) {
    deferred.emplace_back(c.owner_);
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
    Invoke(c, &Component::OnEnable, "OnEnable");
    if (!c.started_ && !c.startQueued_ && !c.destroyed_) {
      c.startQueued_ = true;
      startQueue.push_back(&c);
    }
  } else if (!shouldBeLive && c.live_) {
    c.live_ = false;
    Invoke(c, &Component::OnDisable, "OnDisable");
    c.enabledSubscriptions_.clear();
  }
  if (!object.activeInHierarchy_) StopRoutinesOf(c);
}

void World::RefreshActivation(SceneObject& object) {
  const Transform* parent = object.transform_.Parent();
  const bool active = object.activeSelf_ && (!parent || parent->Owner().activeInHierarchy_);
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  if (deferDepth > 0) {
    deferred.emplace_back(&object);
  } else {
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) Sync(*object.components_[i]);
  }
  const std::vector<Transform*> children = object.transform_.Children();
  for (Transform* child : children) RefreshActivation(child->Owner());
}

void World::EndDeferral() {
  if (--deferDepth > 0) return;
  // Scene build finished: create and enable in the order the components were added.
  std::vector<Component*> pending;
  for (Component* c : components)
    if (!c->destroyed_ && !c->created_) pending.push_back(c);
  std::vector<Ref<SceneObject>> changed = std::move(deferred);
  deferred.clear();
  for (Component* c : pending) Sync(*c);
  for (auto& object : changed)
    if (object)
      for (std::size_t i = 0; i < object->components_.size(); ++i) Sync(*object->components_[i]);
}

void World::StartPending() {
  // Starting may queue more (a start hook adding components); they start in the same pass.
  for (std::size_t i = 0; i < startQueue.size(); ++i) {
    Component* c = startQueue[i];
    if (c->destroyed_) continue;
    c->startQueued_ = false;
    if (!c->live_ || c->started_) continue;
    c->started_ = true;
    Invoke(*c, &Component::OnStart, "OnStart");
  }
  startQueue.clear();
}

void World::DestroyTree(SceneObject& object) {
  const std::vector<Transform*> children = object.transform_.Children();
  for (Transform* child : children) DestroyTree(child->Owner());
  for (std::size_t i = 0; i < object.components_.size(); ++i) TearDown(*object.components_[i]);
  object.destroyed_ = true;
  object.MarkDestroyed();
}

void World::DestroyNow(SceneObject& object) {
  if (object.destroyed_) return;
  DestroyTree(object);
  object.transform_.DetachFromParent();
  // The memory stays until ReleaseDead so that loops over the lists never see freed objects.
  for (auto& slot : objects) {
    if (!slot || !slot->destroyed_) continue;
    slot->transform_.children_.clear();
    slot->transform_.parent_ = nullptr;
    deadObjects.push_back(std::move(slot));
  }
}

void World::TearDown(Component& c) {
  if (c.destroyed_) return;
  if (c.live_) {
    c.live_ = false;
    Invoke(c, &Component::OnDisable, "OnDisable");
    c.enabledSubscriptions_.clear();
  }
  c.destroyed_ = true;
  StopRoutinesOf(c);
  if (c.created_) Invoke(c, &Component::OnDestroy, "OnDestroy");
  c.subscriptions_.clear();
  c.MarkDestroyed();
}

void World::DestroyNow(Component& c) {
  if (c.destroyed_) return;
  TearDown(c);
  auto& list = c.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    deadComponents.push_back(std::move(*it));
    list.erase(it);
  }
}

void World::QueueDestroy(SceneObject& object) { destroyQueue.emplace_back(&object); }
void World::QueueDestroy(Component& component) { componentDestroyQueue.emplace_back(&component); }

void World::FlushDestroys() {
  // Destroy hooks may queue more destroys; loop until none are left.
  while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
    auto components = std::move(componentDestroyQueue);
    componentDestroyQueue.clear();
    for (auto& c : components)
      if (c) DestroyNow(*c);
    auto objectsToDestroy = std::move(destroyQueue);
    destroyQueue.clear();
    for (auto& object : objectsToDestroy)
      if (object) DestroyNow(*object);
  }
}

void World::ReleaseDead() {
  std::erase_if(components, [](Component* c) { return c->destroyed_; });
  std::erase_if(startQueue, [](Component* c) { return c->destroyed_; });
  std::erase_if(objects, [](const auto& o) { return o == nullptr; });
  deadComponents.clear();
  deadObjects.clear();
}

// ---------------------------------------------------------------------------------------------
// Frame phases

void World::RunFixedSteps(float frameTime) {
  fixedAccumulator += frameTime;
  const float step = Time::FIXED_STEP * Time::Scale();
  if (step <= 0) return;
  detail::TimeSetFixed(true);
  while (fixedAccumulator >= step) {
    fixedAccumulator -= step;
    ++fixedSteps;
    for (std::size_t i = 0; i < components.size(); ++i) {
      Component* c = components[i];
      if (c->live_ && c->started_ && !c->destroyed_) Invoke(*c, &Component::OnFixedUpdate, "OnFixedUpdate");
    }
    ResumeRoutines({WaitKind::FixedStep});
  }
  detail::TimeSetFixed(false);
}

void World::RunUpdates() {
  // Components added during the updates are updated from the next frame on.
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components[i];
    if (c->live_ && c->started_ && !c->destroyed_) Invoke(*c, &Component::OnUpdate, "OnUpdate");
  }
}

void World::NotifyFocus(bool focused) { Notify(&Component::OnFocusChanged, "OnFocusChanged", focused); }
void World::NotifyPause(bool paused) { Notify(&Component::OnPauseChanged, "OnPauseChanged", paused); }

void World::Notify(void (Component::*hook)(bool), const char* hookName, bool value) {
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i];
    if (!c->live_ || c->destroyed_) continue;
    try {
      (c->*hook)(value);
    } catch (const std::exception& error) {
      Log::Exception(c->TypeName() + "." + hookName + ": " + error.what());
    }
  }
}

// ---------------------------------------------------------------------------------------------
// SceneObject and Component members that need the world

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
  return World::Get().CreateObject(std::move(name), parent);
}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  World::Get().RefreshActivation(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  if (destroyed_) throw std::logic_error("AddComponent on a destroyed object \"" + name_ + "\"");
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  World::Get().Register(c);
}

void SceneObject::OnParentChanged() {
  World::Get().RefreshActivation(*this);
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

void* detail::PerRunSlot(std::type_index type, void* (*make)(), void (*destroy)(void*)) {
  World& world = World::Get();
  for (auto& slot : world.perRun)
    if (slot.type == type) return slot.state;
  world.perRun.push_back({type, make(), destroy});
  return world.perRun.back().state;
}
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World::Get().Sync(*this);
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

void Destroy(SceneObject& object) { World::Get().QueueDestroy(object); }
void Destroy(Component& component) { World::Get().QueueDestroy(component); }
void DestroyImmediate(SceneObject& object) { World::Get().DestroyNow(object); }
void DestroyImmediate(Component& component) { World::Get().DestroyNow(component); }

const std::vector<Component*>& AllComponents() { return World::Get().components; }

SceneObject* FindObject(const std::string& name) {
  for (const auto& o : World::Get().objects)
    if (o && o->IsAlive() && o->ActiveInHierarchy() && o->Name() == name) return o.get();
  return nullptr;
}

SceneObject* FindWithTag(const std::string& tag) {
  for (const auto& o : World::Get().objects)
    if (o && o->IsAlive() && o->ActiveInHierarchy() && o->CompareTag(tag)) return o.get();
  return nullptr;
}

std::vector<SceneObject*> FindAllWithTag(const std::string& tag) {
  std::vector<SceneObject*> found;
  for (const auto& o : World::Get().objects)
    if (o && o->IsAlive() && o->ActiveInHierarchy() && o->CompareTag(tag)) found.push_back(o.get());
  return found;
}

}  // namespace engine
