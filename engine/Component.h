#pragma once
// The base of every behaviour attached to a scene object.
//
// Life cycle, in this order: created (when added to an active object, or when its object first
// becomes active) → enabled (after creation and whenever re-activated) → started (once, before
// its first per-frame update) → per-frame and fixed-step updates → disabled → destroyed.
// Deactivating the object disables its components and stops their routines.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& Owner() const { return *owner_; }
  Transform& GetTransform() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled on an object that is active in the hierarchy (its enable hook has run).
  bool IsActiveAndEnabled() const { return live_; }

  template <class T>
  T* GetComponent() const;

  // Runs the routine at once up to its first wait; it belongs to this component from then on.
  // Returns 0 (and logs an error) when the component is disabled or its object inactive.
  RoutineId StartRoutine(Routine routine);
  // Stops the routine if it is still running and clears the id.
  void StopRoutine(RoutineId& id);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;

  // The class name without namespaces, e.g. "InternetChecker".
  std::string TypeName() const;

 protected:
  // Listens until this component is destroyed; the handler may use `this` freely.
  template <class... Args, class F>
  void Listen(Event<Args...>& event, F&& handler) {
    subscriptions_.push_back(event.Connect(std::forward<F>(handler)));
  }
  // Listens until this component is next disabled (call it from OnEnable).
  template <class... Args, class F>
  void ListenWhileEnabled(Event<Args...>& event, F&& handler) {
    enabledSubscriptions_.push_back(event.Connect(std::forward<F>(handler)));
  }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The application window gained (true) or lost (false) the focus.
  virtual void OnFocusChanged(bool /*focused*/) {}
  // The application was paused (true: minimised, sent to the background) or resumed.
  virtual void OnPauseChanged(bool /*paused*/) {}

 private:
  friend class ObjectRegistry;
  friend class SceneObject;

  SceneObject* owner_ = nullptr;
  std::vector<Subscription> subscriptions_;
  std::vector<Subscription> enabledSubscriptions_;
  std::uint64_t order_ = 0;  // creation order of updates
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
};

}  // namespace engine

#include "engine/SceneObject.h"

template <class T>
T* engine::Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
