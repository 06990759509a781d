#include "engine/Routine.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// The coroutine type

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& promise = h.promise();
  if (promise.continuation) {
    if (promise.state) promise.state->current = promise.continuation;
    return promise.continuation;
  }
  if (promise.state) promise.state->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  promise_type& promise = child.promise();
  promise.state = parent.promise().state;
  promise.continuation = parent;
  if (promise.state) promise.state->current = child;
  return child;
}

void Routine::ChildAwaiter::await_resume() const {
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

Wait Await(std::shared_ptr<AsyncOperation> operation) {
  return Wait(WaitKind::Async, 0, nullptr, std::move(operation));
}

void detail::Park(Routine::Handle handle, WaitKind kind, double seconds, std::function<bool()> until,
                  std::shared_ptr<AsyncOperation> operation) {
  RoutineState* state = handle.promise().state;
  if (!state) return;
  World& world = World::Get();
  state->current = handle;
  state->wait = kind;
  state->frame = Time::FrameCount();
  state->predicate = std::move(until);
  state->operation = std::move(operation);
  if (kind == WaitKind::GameSeconds) state->until = Time::GameTime() + seconds;
  if (kind == WaitKind::RealSeconds) state->until = Time::RealSinceStartup() + seconds;
  // An end-of-frame wait begun during the end of frame belongs to the next one.
  if (kind == WaitKind::EndOfFrame && !world.inEndOfFrame) state->frame -= 1;
  if (kind == WaitKind::FixedStep) state->frame = world.fixedSteps;
}

// ---------------------------------------------------------------------------------------------
// The scheduler

RoutineId World::StartRoutine(Component& owner, Routine routine) {
  // NOTE: allowed from the create hook too, before the enable hook has run.
  if (!owner.IsEnabled() || !owner.Owner().ActiveInHierarchy() || !owner.IsAlive()) {
    Log::Error("cannot start a routine on " + owner.TypeName() + " of \"" + owner.Owner().Name() +
               "\": it is not active and enabled");
    return 0;
  }
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  auto state = std::make_unique<RoutineState>();
  state->id = ++lastRoutineId;
  state->owner = &owner;
  state->top = handle;
  state->current = handle;
  handle.promise().state = state.get();
  RoutineState& ref = *state;
  routines.push_back(std::move(state));
  const RoutineId id = ref.id;
  Resume(ref);
  return id;
}

void World::Resume(RoutineState& state) {
  RoutineState* previous = runningRoutine;
  runningRoutine = &state;
  state.running = true;
  state.wait = WaitKind::None;
  state.operation.reset();
  state.predicate = nullptr;
  state.current.resume();
  state.running = false;
  runningRoutine = previous;
  if (state.top && state.top.promise().error) {
    try {
      std::rethrow_exception(state.top.promise().error);
    } catch (const std::exception& error) {
      Log::Exception("routine of " + state.owner->TypeName() + " on \"" + state.owner->Owner().Name() +
                     "\": " + error.what());
    }
    state.finished = true;
  }
  if (state.finished || state.stopped) {
    state.top.destroy();
    state.top = {};
    state.stopped = true;
  }
}

void World::StopRoutine(RoutineId id) {
  for (auto& state : routines) {
    if (state->id != id || state->stopped) continue;
    state->stopped = true;
    // A running routine is torn down when it next suspends (see Resume).
    if (!state->running && state->top) {
      state->top.destroy();
      state->top = {};
    }
    return;
  }
}

void World::StopRoutinesOf(const Component& owner) {
  for (std::size_t i = 0; i < routines.size(); ++i)
    if (routines[i]->owner == &owner && !routines[i]->stopped) StopRoutine(routines[i]->id);
}

bool World::IsRoutineRunning(RoutineId id) const {
  return std::any_of(routines.begin(), routines.end(),
                     [id](const auto& s) { return s->id == id && !s->stopped; });
}

bool World::WaitIsOver(const RoutineState& s) const {
  const int frame = Time::FrameCount();
  switch (s.wait) {
    case WaitKind::None: return false;
    case WaitKind::NextFrame: return frame > s.frame;
    case WaitKind::GameSeconds: return frame > s.frame && Time::GameTime() >= s.until;
    case WaitKind::RealSeconds: return frame > s.frame && Time::RealSinceStartup() >= s.until;
    case WaitKind::EndOfFrame: return frame > s.frame;
    case WaitKind::FixedStep: return fixedSteps > s.frame;
    case WaitKind::Until: return frame > s.frame && (!s.predicate || s.predicate());
    case WaitKind::Async: return !s.operation || s.operation->IsDone();
  }
  return false;
}

void World::ResumeRoutines(std::initializer_list<WaitKind> kinds) {
  ++routinePasses;
  // Routines started during the pass are appended and looked at too; their fresh waits are not over.
  for (std::size_t i = 0; i < routines.size(); ++i) {
    RoutineState& state = *routines[i];
    if (state.stopped || state.running) continue;
    if (std::find(kinds.begin(), kinds.end(), state.wait) == kinds.end()) continue;
    if (WaitIsOver(state)) Resume(state);
  }
  if (--routinePasses == 0 && !runningRoutine)
    std::erase_if(routines, [](const auto& s) { return s->stopped; });
}

// ---------------------------------------------------------------------------------------------
// Component members

RoutineId Component::StartRoutine(Routine routine) { return World::Get().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineId& id) {
  if (id != 0) World::Get().StopRoutine(id);
  id = 0;
}

void Component::StopAllRoutines() { World::Get().StopRoutinesOf(*this); }

bool Component::IsRoutineRunning(RoutineId id) const { return id != 0 && World::Get().IsRoutineRunning(id); }

}  // namespace engine
