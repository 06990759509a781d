#pragma once
// Class-wide state that lives for one run of the engine: made on first use after
// Application::Init and destroyed by Application::Shutdown, after every object is gone.
//
//   struct State { bool isInit = false; engine::Event<> EndInit; };
//   static State& S() { return engine::PerRun<State>(); }

#include <cstddef>

namespace engine {

namespace detail {
// A slot number of its own for each state type, the same in every run.
std::size_t NewPerRunIndex();
// The state in slot `index` of this run, made on first use.
void* PerRunSlot(std::size_t index, void* (*make)(), void (*destroy)(void*));
}  // namespace detail

template <class T>
T& PerRun() {
  static const std::size_t index = detail::NewPerRunIndex();
  return *static_cast<T*>(detail::PerRunSlot(
      index, []() -> void* { return new T(); }, [](void* state) { delete static_cast<T*>(state); }));
}

}  // namespace engine
