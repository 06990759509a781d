/*
 * Owns the running routines and decides when each goes on. Start takes over a coroutine and runs
 * it to its first wait; Park records that wait in the routine's state, and ResumeWaiting later
 * resumes those whose wait is of a requested kind and over. In each state, top is the outermost
 * coroutine, which owns the nested ones, and current is the one to resume. Ended routines are only
 * marked at first and leave the list after the outermost pass.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

void RoutineScheduler::Park(RoutineState& state, std::coroutine_handle<> handle, WaitKind kind, double seconds,
                            std::function<bool()> until, std::shared_ptr<AsyncOperation> operation) {
  state.current = handle;
  state.wait = kind;
  // Most waits compare against this frame number, so a wait of zero seconds still lasts until a
  // later frame.
  state.frame = Time::FrameCount();
  state.predicate = std::move(until);
  state.operation = std::move(operation);
  if (kind == WaitKind::GameSeconds) state.until = Time::GameTime() + seconds;
  if (kind == WaitKind::RealSeconds) state.until = Time::RealSinceStartup() + seconds;
  // An end-of-frame wait begun during the end of frame belongs to the next one.
  if (kind == WaitKind::EndOfFrame && !inEndOfFrame_) state.frame -= 1;
  if (kind == WaitKind::FixedStep) state.frame = fixedSteps_;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& state : routines_)
    if (state->top) state->top.destroy();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  // NOTE: allowed from the create hook too, before the enable hook has run.
  if (!owner.IsEnabled() || !owner.Owner().ActiveInHierarchy() || !owner.IsAlive()) {
    Log::Error("cannot start a routine on " + owner.TypeName() + " of \"" + owner.Owner().Name() +
               "\": it is not active and enabled");
    return 0;
  }
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  auto state = std::make_unique<RoutineState>();
  state->id = ++lastId_;
  state->owner = &owner;
  state->top = handle;
  state->current = handle;
  // Must be set before the first resume: Park and awaited children reach the state through the
  // promise.
  handle.promise().state = state.get();
  RoutineState& ref = *state;
  routines_.push_back(std::move(state));
  const RoutineId id = ref.id;
  // The body runs at once, so a routine without waits has already ended when its id is returned.
  Resume(ref);
  return id;
}

void RoutineScheduler::Resume(RoutineState& state) {
  // A routine may start another from its body, which nests this call; the outer one is restored
  // afterwards.
  RoutineState* previous = running_;
  running_ = &state;
  state.running = true;
  // The old wait is cleared before resuming, because the body may park again and clearing later
  // would wipe the new wait.
  state.wait = WaitKind::None;
  state.operation.reset();
  state.predicate = nullptr;
  state.current.resume();
  state.running = false;
  running_ = previous;
  if (state.top && state.top.promise().error) {
    try {
      std::rethrow_exception(state.top.promise().error);
    } catch (const std::exception& error) {
      Log::Exception("routine of " + state.owner->TypeName() + " on \"" + state.owner->Owner().Name() +
                     "\": " + error.what());
    }
    state.finished = true;
  }
  // Covers a normal end, an error, and a Stop that came while the body was running, when its frame
  // could not yet be destroyed.
  if (state.finished || state.stopped) {
    state.top.destroy();
    state.top = {};
    state.stopped = true;
  }
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& state : routines_) {
    if (state->id != id || state->stopped) continue;
    state->stopped = true;
    // A running routine is torn down when it next suspends (see Resume).
    if (!state->running && state->top) {
      // Destroying the outermost frame also destroys the child routines held in it, so their
      // locals are released too.
      state->top.destroy();
      state->top = {};
    }
    return;
  }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  for (std::size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i]->owner == &owner && !routines_[i]->stopped) Stop(routines_[i]->id);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [id](const auto& s) { return s->id == id && !s->stopped; });
}

double RoutineScheduler::SecondsToNextResume() const {
  // Stays infinite when no routine has a wait that time alone will end.
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& s : routines_) {
    if (s->stopped || s->running) continue;
    switch (s->wait) {
      case WaitKind::None: break;
      case WaitKind::GameSeconds:
        // Converts game time to real time: 2 game seconds left at scale 0.5 are 4 real seconds. At
        // scale 0 the wait is frozen and does not count.
        if (Time::Scale() > 0) soonest = std::min(soonest, (s->until - Time::GameTime()) / Time::Scale());
        break;
      case WaitKind::RealSeconds: soonest = std::min(soonest, s->until - Time::RealSinceStartup()); break;
      // The other waits have no known end time, so the answer is that one may be due now.
      default: return 0;
    }
  }
  return std::max(0.0, soonest);
}

bool RoutineScheduler::WaitIsOver(const RoutineState& s) const {
  const int frame = Time::FrameCount();
  switch (s.wait) {
    case WaitKind::None: return false;
    case WaitKind::NextFrame: return frame > s.frame;
    case WaitKind::GameSeconds: return frame > s.frame && Time::GameTime() >= s.until;
    case WaitKind::RealSeconds: return frame > s.frame && Time::RealSinceStartup() >= s.until;
    // Parked during the updates of frame 10, the stored number is 9 and the wait ends in frame 10;
    // parked during the end of frame, it is 10 and the wait ends in frame 11.
    case WaitKind::EndOfFrame: return frame > s.frame;
    case WaitKind::FixedStep: return fixedSteps_ > s.frame;
    case WaitKind::Until: return frame > s.frame && (!s.predicate || s.predicate());
    case WaitKind::Async: return !s.operation || s.operation->IsDone();
  }
  return false;
}

void RoutineScheduler::ResumeWaiting(std::initializer_list<WaitKind> kinds) {
  ++passes_;
  // Routines started during the pass are appended and looked at too; their fresh waits are not over.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineState& state = *routines_[i];
    if (state.stopped || state.running) continue;
    if (std::find(kinds.begin(), kinds.end(), state.wait) == kinds.end()) continue;
    if (WaitIsOver(state)) Resume(state);
  }
  // Erasing during a nested pass or under a running routine would shift the indexes of an outer
  // loop or free a state that Resume still uses.
  if (--passes_ == 0 && !running_)
    std::erase_if(routines_, [](const auto& s) { return s->stopped; });
}

}  // namespace engine
