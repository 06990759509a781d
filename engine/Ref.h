#pragma once
// Weak references to scene objects and components.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

// Raised when code reaches through an empty or destroyed reference.
class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Shared between an object and every reference to it; cleared when the object is destroyed.
struct Lifetime {
  bool alive = true;
};

// Base of everything a scene owns: carries the lifetime that references watch.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // False once the object has been destroyed (also between Destroy and the memory release).
  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<Lifetime>& LifetimeToken() const { return life_; }

 protected:
  void MarkDestroyed() { life_->alive = false; }

 private:
  std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
};

// A reference that reads empty once its target is destroyed; safe to keep across frames.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : life_(target ? target->LifetimeToken() : nullptr), target_(target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return (life_ && life_->alive) ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) throw NullReferenceError("reference to a missing or destroyed object");
    return *target;
  }
  void Reset() { *this = Ref(); }

  // Two references are equal when they name the same live target, or are both empty.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<const Lifetime> life_;
  T* target_ = nullptr;
};

}  // namespace engine
