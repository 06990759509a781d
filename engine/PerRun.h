#pragma once
// Class-wide state that lives for one run of the engine: made on first use after
// Application::Init and destroyed by Application::Shutdown, after every object is gone.
//
//   struct State { bool isInit = false; engine::Event<> EndInit; };
//   static State& S() { return engine::PerRun<State>(); }

#include <typeindex>
#include <typeinfo>

namespace engine {

namespace detail {
void* PerRunSlot(std::type_index type, void* (*make)(), void (*destroy)(void*));
}  // namespace detail

template <class T>
T& PerRun() {
  return *static_cast<T*>(detail::PerRunSlot(
      typeid(T), []() -> void* { return new T(); }, [](void* state) { delete static_cast<T*>(state); }));
}

}  // namespace engine
