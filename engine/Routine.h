#pragma once
// Routines: cooperative C++20 coroutines owned by a component.
//
//   engine::Routine Spin() { co_await engine::RealSeconds(0.3f); for (;;) { co_await engine::EndOfFrame(); … } }
//   spinId = StartRoutine(Spin());
//
// A routine resumes in the frame phase its wait names: FixedStep after the fixed-step updates,
// NextFrame / Seconds / RealSeconds / Until / Await after the per-frame updates of a later frame,
// EndOfFrame after rendering. Awaiting another Routine runs it to its end first.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;
struct RoutineState;
class AsyncOperation;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // Awaiting a routine from another runs it inside the caller's routine.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{handle_}; }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// What a routine waits for.
enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, FixedStep, Until, Async };

namespace detail {
// Parks the routine behind `handle` until the wait is over.
void Park(Routine::Handle handle, WaitKind kind, double seconds, std::function<bool()> until,
          std::shared_ptr<AsyncOperation> operation);
}  // namespace detail

// The awaitable of every wait; built by the functions below.
struct Wait {
  explicit Wait(WaitKind kind, double seconds = 0, std::function<bool()> until = {},
                std::shared_ptr<AsyncOperation> operation = {})
      : kind(kind), seconds(seconds), until(std::move(until)), operation(std::move(operation)) {}

  WaitKind kind;
  double seconds;
  std::function<bool()> until;
  std::shared_ptr<AsyncOperation> operation;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::Park(h, kind, seconds, std::move(until), std::move(operation)); }
  void await_resume() const noexcept {}
};

inline Wait NextFrame() { return Wait(WaitKind::NextFrame); }
// Game seconds: scaled by the time scale, frozen while it is 0.
inline Wait Seconds(double seconds) { return Wait(WaitKind::GameSeconds, seconds); }
// Real seconds: unaffected by the time scale.
inline Wait RealSeconds(double seconds) { return Wait(WaitKind::RealSeconds, seconds); }
inline Wait EndOfFrame() { return Wait(WaitKind::EndOfFrame); }
inline Wait FixedStep() { return Wait(WaitKind::FixedStep); }
// Checked once a frame from the next frame on.
inline Wait Until(std::function<bool()> predicate) { return Wait(WaitKind::Until, 0, std::move(predicate)); }
// Until the operation (a scene load, a request) is done.
Wait Await(std::shared_ptr<AsyncOperation> operation);

}  // namespace engine
