#pragma once
// Engine-internal: one run of the engine — its objects, routines, scenes and class-wide state.
// Only engine sources include this header.

#include <cstddef>
#include <memory>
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
  // The class-wide state in slot `index`, made on first use.
  void* PerRunSlot(std::size_t index, void* (*make)(), void (*destroy)(void*));

 private:
  struct PerRunState {
    void* state = nullptr;
    void (*destroy)(void*) = nullptr;
  };
  static std::unique_ptr<World>& Slot();

  double fixedAccumulator_ = 0;
  std::vector<PerRunState> perRun_;  // by slot index
  std::vector<std::size_t> perRunMade_;  // slot indices, oldest first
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
