/*
 * Links coroutines to the scheduler. Awaiting a child passes control straight into it and shares
 * the caller's state; when the child ends, control passes straight back. Waits reach the scheduler
 * through Park, and the component members forward to the same scheduler in the World.
 */
#include "engine/Routine.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// The coroutine type

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The old frame is destroyed first, since this object is its owner.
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
  // Without a continuation this is the outermost routine. Its frame stays suspended at its end, so
  // the scheduler can still read the error before destroying it.
  if (promise.state) promise.state->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  promise_type& promise = child.promise();
  // The child needs the shared state before it runs, because its own waits find the scheduler
  // entry through it.
  promise.state = parent.promise().state;
  promise.continuation = parent;
  if (promise.state) promise.state->current = child;
  return child;
}

void Routine::ChildAwaiter::await_resume() const {
  // An error in the child surfaces at the caller's co_await, where the caller may catch it;
  // uncaught, it climbs on to the outermost routine.
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

Wait Await(std::shared_ptr<AsyncOperation> operation) {
  return Wait(WaitKind::Async, 0, nullptr, std::move(operation));
}

void detail::Park(Routine::Handle handle, WaitKind kind, double seconds, std::function<bool()> until,
                  std::shared_ptr<AsyncOperation> operation) {
  RoutineState* state = handle.promise().state;
  if (state) World::Get().routines.Park(*state, handle, kind, seconds, std::move(until), std::move(operation));
}

// ---------------------------------------------------------------------------------------------
// Component members

RoutineId Component::StartRoutine(Routine routine) { return World::Get().routines.Start(*this, std::move(routine)); }

void Component::StopRoutine(RoutineId& id) {
  if (id != 0) World::Get().routines.Stop(id);
  // Clearing the caller's id makes a second stop harmless; 0 is also what a refused start returns.
  id = 0;
}

void Component::StopAllRoutines() { World::Get().routines.StopAllOf(*this); }

bool Component::IsRoutineRunning(RoutineId id) const { return id != 0 && World::Get().routines.IsRunning(id); }

}  // namespace engine
