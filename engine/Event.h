#pragma once
// Multicast events: raising with no subscribers is harmless, and subscribers added or removed
// during a raise do not disturb it (new ones wait for the next raise, removed ones are skipped).

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

using SubscriptionId = std::uint64_t;

// Owns one subscription and removes it when destroyed; outliving the event is harmless.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<void> eventAlive, std::function<void()> remove)
      : eventAlive_(std::move(eventAlive)), remove_(std::move(remove)) {}
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      eventAlive_ = std::move(other.eventAlive_);
      remove_ = std::move(other.remove_);
      other.remove_ = nullptr;
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (remove_ && !eventAlive_.expired()) remove_();
    remove_ = nullptr;
  }

 private:
  std::weak_ptr<void> eventAlive_;
  std::function<void()> remove_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  SubscriptionId Subscribe(Handler handler) { return Add(std::move(handler), nullptr, {}); }

  // Subscribes a member function; (object, function) identifies it for Unsubscribe.
  template <class C>
  SubscriptionId Subscribe(C* object, void (C::*function)(Args...)) {
    return Add([object, function](Args... args) { (object->*function)(args...); }, object,
               KeyOf(function));
  }

  // A subscription that ends when the returned value is destroyed.
  [[nodiscard]] Subscription Connect(Handler handler) {
    SubscriptionId id = Subscribe(std::move(handler));
    return Subscription(alive_, [this, id] { Unsubscribe(id); });
  }

  void Unsubscribe(SubscriptionId id) {
    RemoveIf([id](const Entry& e) { return e.id == id; });
  }
  // Removes the first subscription of this (object, member function) pair.
  template <class C>
  void Unsubscribe(C* object, void (C::*function)(Args...)) {
    const FunctionKey key = KeyOf(function);
    RemoveIf([&](const Entry& e) { return e.object == object && e.function == key; });
  }
  void Clear() {
    for (Entry& e : entries_) e.removed = true;
    Compact();
  }

  bool HasSubscribers() const {
    for (const Entry& e : entries_)
      if (!e.removed) return true;
    return false;
  }

  void Raise(Args... args) {
    ++raising_;
    const std::size_t count = entries_.size();
    try {
      for (std::size_t i = 0; i < count; ++i)
        if (!entries_[i].removed) entries_[i].handler(args...);
    } catch (...) {
      --raising_;
      Compact();
      throw;
    }
    --raising_;
    Compact();
  }

 private:
  using FunctionKey = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Entry {
    SubscriptionId id;
    Handler handler;
    const void* object;
    FunctionKey function;
    bool removed = false;
  };

  template <class F>
  static FunctionKey KeyOf(F function) {
    static_assert(sizeof(F) <= sizeof(FunctionKey));
    FunctionKey key{};
    std::memcpy(key.data(), &function, sizeof(F));
    return key;
  }

  SubscriptionId Add(Handler handler, const void* object, FunctionKey function) {
    const SubscriptionId id = ++lastId_;
    entries_.push_back(Entry{id, std::move(handler), object, function});
    return id;
  }

  template <class Pred>
  void RemoveIf(Pred pred) {
    for (Entry& e : entries_) {
      if (!e.removed && pred(e)) {
        e.removed = true;
        break;
      }
    }
    Compact();
  }

  // Entries are only erased outside a raise, so a running raise never sees them move.
  void Compact() {
    if (raising_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  std::deque<Entry> entries_;
  SubscriptionId lastId_ = 0;
  int raising_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
