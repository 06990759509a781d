#pragma once
// Engine-internal: every live scene object and component, their life cycle and their destruction.
// Memory of what is destroyed stays until ReleaseDead, so loops over the lists never see it freed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace engine {

class RoutineScheduler;

class ObjectRegistry {
 public:
  explicit ObjectRegistry(RoutineScheduler& routines) : routines_(routines) {}
  ObjectRegistry(const ObjectRegistry&) = delete;
  ObjectRegistry& operator=(const ObjectRegistry&) = delete;

  SceneObject* CreateObject(std::string name, Transform* parent, int scene);
  void Register(Component& component);
  // Brings the component's life-cycle state in line with its flags and its object.
  void Sync(Component& component);
  // Recomputes active-in-hierarchy below the object and syncs every component whose state changed.
  void RefreshActivation(SceneObject& object);

  void DestroyNow(SceneObject& object);
  void DestroyNow(Component& component);
  void QueueDestroy(SceneObject& object) { destroyQueue_.emplace_back(&object); }
  void QueueDestroy(Component& component) { componentDestroyQueue_.emplace_back(&component); }
  void FlushDestroys();
  // Destroys every root object not in `keptScene`, in creation order.
  void DestroyRootsOutside(int keptScene);
  void DestroyAll();
  void ReleaseDead();

  // While deferred (a scene build), new components wait to be created until the build ends.
  void BeginDeferral() { ++deferDepth_; }
  void EndDeferral();
  void StartPending();
  bool HasPendingStarts() const { return !startQueue_.empty(); }
  void RunFixedUpdates();
  void RunUpdates();
  void NotifyFocus(bool focused) { Notify(&Component::OnFocusChanged, "OnFocusChanged", focused); }
  void NotifyPause(bool paused) { Notify(&Component::OnPauseChanged, "OnPauseChanged", paused); }

  const std::vector<Component*>& Components() const { return components_; }
  // In creation order; destroyed ones are null until released.
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }

 private:
  void Notify(void (Component::*hook)(bool), const char* hookName, bool value);
  // Runs a hook, logging (not propagating) what it throws.
  void Invoke(Component& component, void (Component::*hook)(), const char* hookName);
  void DestroyTree(SceneObject& object, std::vector<SceneObject*>& destroyed);
  // Disables (when live), stops the routines of, and destroys one component.
  void TearDown(Component& component);

  RoutineScheduler& routines_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;  // creation order; destroyed entries dropped by ReleaseDead
  std::vector<Component*> startQueue_;
  std::vector<Ref<SceneObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<std::unique_ptr<SceneObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<Ref<SceneObject>> deferred_;
  int deferDepth_ = 0;
  std::uint64_t nextOrder_ = 0;
  bool anyDead_ = false;
};

}  // namespace engine
