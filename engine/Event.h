#pragma once
// Multicast events: raising with no subscribers is harmless, and subscribers added or removed
// during a raise do not disturb it (new ones wait for the next raise, removed ones are skipped).

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

using SubscriptionId = std::uint64_t;

// Unique for the whole process, so an id can never name another event's handler.
inline SubscriptionId NextSubscriptionId() {
  static std::atomic<SubscriptionId> last{0};
  return ++last;
}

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

  // Listens for as long as the event lives: for handlers that capture nothing that can die first
  // (scene wiring through Ref<T>, tests). A component listens through Connect instead.
  void Subscribe(Handler handler) { Add(std::move(handler)); }

  // A subscription that ends when the returned value is destroyed or reset.
  [[nodiscard]] Subscription Connect(Handler handler) {
    const SubscriptionId id = Add(std::move(handler));
    return Subscription(alive_, [this, id] { Remove(id); });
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

  // A handler that throws ends this raise; the event stays usable.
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
  struct Entry {
    SubscriptionId id;
    Handler handler;
    bool removed = false;
  };

  SubscriptionId Add(Handler handler) {
    const SubscriptionId id = NextSubscriptionId();
    entries_.push_back(Entry{id, std::move(handler)});
    return id;
  }

  void Remove(SubscriptionId id) {
    for (Entry& e : entries_) {
      if (e.id == id && !e.removed) {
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
  int raising_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
