#pragma once
// Engine-internal: runs the routines of components and resumes each when its wait is over.

#include <coroutine>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Routine.h"

namespace engine {

class Component;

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

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine up to its first wait; 0 (and an error log) when the owner is not live.
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAllOf(const Component& owner);
  bool IsRunning(RoutineId id) const;
  // Real seconds until a waiting routine is due: 0 when one waits for a frame, a step, a
  // condition or an operation; infinite when none waits (or only on a stopped game clock).
  double SecondsToNextResume() const;
  // Resumes every routine whose wait of one of these kinds is over.
  void ResumeWaiting(std::initializer_list<WaitKind> kinds);

  // The end-of-frame phase: waits begun in it belong to the next frame.
  void SetInEndOfFrame(bool inEndOfFrame) { inEndOfFrame_ = inEndOfFrame; }
  void CountFixedStep() { ++fixedSteps_; }
  // Records what the routine behind `handle` waits for.
  void Park(RoutineState& state, std::coroutine_handle<> handle, WaitKind kind, double seconds,
            std::function<bool()> until, std::shared_ptr<AsyncOperation> operation);

 private:
  void Resume(RoutineState& state);
  bool WaitIsOver(const RoutineState& state) const;

  std::vector<std::unique_ptr<RoutineState>> routines_;
  RoutineState* running_ = nullptr;
  RoutineId lastId_ = 0;
  int passes_ = 0;
  bool inEndOfFrame_ = false;
  int fixedSteps_ = 0;  // fixed steps run since start-up
};

}  // namespace engine
