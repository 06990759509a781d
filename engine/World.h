#pragma once
// Engine-internal: the state behind the public object, scene, routine and time interfaces.
// Only engine sources include this header.

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace engine {

struct RoutineState {
  RoutineId id = 0;
  Component* owner = nullptr;
  Routine::Handle top;
  std::coroutine_handle<> current;
  WaitKind wait = WaitKind::None;
  double until = 0;
  int frame = 0;  // the frame (or fixed step) in which the wait began
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> operation;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

class World {
 public:
  static World& Get();
  static bool Exists();
  static void Create();
  static void Destroy();

  // --- objects and life cycle
  SceneObject* CreateObject(std::string name, Transform* parent);
  void Register(Component& component);
  // Brings the component's life-cycle state in line with its flags and its object.
  void Sync(Component& component);
  // Recomputes active-in-hierarchy below the object and syncs every component whose state changed.
  void RefreshActivation(SceneObject& object);
  void DestroyNow(SceneObject& object);
  void DestroyNow(Component& component);
  void QueueDestroy(SceneObject& object);
  void QueueDestroy(Component& component);
  void FlushDestroys();
  void ReleaseDead();
  void StartPending();
  // Runs a hook, logging (not propagating) what it throws.
  void Invoke(Component& component, void (Component::*hook)(), const char* hookName);
  void BeginDeferral() { ++deferDepth; }
  // Frame phases: fixed steps for this frame's game time, then the per-frame updates.
  void RunFixedSteps(float frameTime);
  void RunUpdates();
  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  void EndDeferral();

  std::vector<std::unique_ptr<SceneObject>> objects;
  std::vector<Component*> components;  // creation order; destroyed entries dropped by ReleaseDead
  std::vector<Component*> startQueue;
  std::vector<Ref<SceneObject>> destroyQueue;
  std::vector<Ref<Component>> componentDestroyQueue;
  std::vector<std::unique_ptr<SceneObject>> deadObjects;
  std::vector<std::unique_ptr<Component>> deadComponents;
  std::vector<Ref<SceneObject>> deferred;
  int deferDepth = 0;
  std::uint64_t nextOrder = 0;

  // --- routines
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutinesOf(const Component& owner);
  bool IsRoutineRunning(RoutineId id) const;
  // Resumes every routine whose wait of one of these kinds is over.
  void ResumeRoutines(std::initializer_list<WaitKind> kinds);
  void Resume(RoutineState& state);
  bool WaitIsOver(const RoutineState& state) const;

  std::vector<std::unique_ptr<RoutineState>> routines;
  RoutineState* runningRoutine = nullptr;
  RoutineId lastRoutineId = 0;
  int routinePasses = 0;
  bool inEndOfFrame = false;
  int fixedSteps = 0;  // fixed steps run since start-up
  double fixedAccumulator = 0;

  // --- class-wide state of one run
  struct PerRunState {
    std::type_index type;
    void* state;
    void (*destroy)(void*);
  };
  std::vector<PerRunState> perRun;

  // --- scenes
  struct LoadedScene {
    int handle;
    std::string name;
    int buildIndex;
  };
  struct PendingLoad {
    int buildIndex;
    std::shared_ptr<SceneLoadOperation> operation;  // null for an immediate load
  };
  std::vector<SceneBuildEntry> buildList;
  std::vector<LoadedScene> scenes;  // scenes[0] is the keep-across-loads scene
  int activeScene = 0;
  int nextSceneHandle = 1;
  std::vector<PendingLoad> pendingLoads;
  void ProcessSceneLoads();
  void ReplaceScene(int buildIndex);

 private:
  static std::unique_ptr<World>& Slot();
  void Notify(void (Component::*hook)(bool), const char* hookName, bool value);
  void DestroyTree(SceneObject& object);
  // Disables (when live), stops the routines of, and destroys one component.
  void TearDown(Component& component);
};

namespace detail {
void TimeReset();
void TimeBeginFrame(double realDelta);
void TimeSetFixed(bool inFixed);
void InputReset();
void InputBeginFrame();
void ScreenReset();
}  // namespace detail

}  // namespace engine
