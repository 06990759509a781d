#pragma once
// Base of a component that exists exactly once and lives for the whole run.

#include "engine/Component.h"
#include "engine/PerRun.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/TypeName.h"

template <class T>
class GenericSingletonClass : public engine::Component {
 public:
  // The instance: found in the loaded scenes, or else created on a new object named after T.
  static T* Instance() {
    engine::Ref<T>& instance = Slot();
    if (!instance) instance = engine::FindObjectOfType<T>();
    if (!instance) instance = engine::SceneObject::Create(engine::TypeNameOf<T>())->template AddComponent<T>();
    return instance.Get();
  }

 protected:
  // A second copy destroys its own object; the first is kept across scene loads.
  // Derived classes that override this call it first.
  void OnCreate() override {
    engine::Ref<T>& instance = Slot();
    if (instance && instance.Get() != this) {
      engine::Destroy(Owner());
      return;
    }
    instance = static_cast<T*>(this);
    engine::DontDestroyOnLoad(Owner());
  }

 private:
  struct State {
    engine::Ref<T> instance;
  };
  static engine::Ref<T>& Slot() { return engine::PerRun<State>().instance; }
};
