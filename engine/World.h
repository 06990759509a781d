#pragma once
// Engine-internal: one run of the engine — its objects, routines, scenes and class-wide state.
// Only engine sources include this header.

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/ObjectRegistry.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneStack.h"

namespace engine {

class World {
 public:
  static World& Get();
  static bool Exists();
  static void Create();
  // Destroys every live object (roots first, in creation order), then the class-wide state.
  static void Destroy();

  RoutineScheduler routines;
  ObjectRegistry objects{routines};
  SceneStack scenes;

  // Fixed steps for this frame's game time: fixed updates, then the routines waiting for a step.
  void RunFixedSteps(float frameTime);
  // The class-wide state of `type`, made on first use.
  void* PerRunSlot(std::type_index type, void* (*make)(), void (*destroy)(void*));

 private:
  struct PerRunState {
    std::type_index type;
    void* state;
    void (*destroy)(void*);
  };
  static std::unique_ptr<World>& Slot();

  double fixedAccumulator_ = 0;
  std::vector<PerRunState> perRun_;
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
