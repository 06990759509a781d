#pragma once
// An operation that finishes in a later frame (a scene load, a web request).

#include "engine/Event.h"

namespace engine {

class AsyncOperation {
 public:
  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;
  virtual ~AsyncOperation() = default;

  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : progress_; }

  // Raised once, when the operation is done.
  Event<AsyncOperation&> Completed;

 protected:
  void SetProgress(float progress) { progress_ = progress; }
  void Complete() {
    if (done_) return;
    done_ = true;
    Completed.Raise(*this);
  }

 private:
  bool done_ = false;
  float progress_ = 0;
};

}  // namespace engine
