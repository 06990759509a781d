#pragma once
// Base of a scene component of which one is used at a time: found lazily in the loaded scenes.

#include "engine/Component.h"
#include "engine/PerRun.h"
#include "engine/SceneManager.h"

template <class T>
class Singleton : public engine::Component {
 public:
  // The stored instance; when it is empty or destroyed, a live T found in the loaded scenes
  // (stays empty when there is none).
  static T* Instance() {
    engine::Ref<T>& instance = Slot();
    if (!instance) instance = engine::FindObjectOfType<T>();
    return instance.Get();
  }
  static void SetSingleton(T* newInstance) { Slot() = newInstance; }

 private:
  struct State {
    engine::Ref<T> instance;
  };
  static engine::Ref<T>& Slot() { return engine::PerRun<State>().instance; }
};
