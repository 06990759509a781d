#include "engine/ReadyLatch.h"

#include "engine/Log.h"

namespace engine {

void ReadyLatch::WhenReady(std::function<void()> callback) {
  if (open_)
    Run(callback);
  else
    waiting_.push_back(std::move(callback));
}

void ReadyLatch::Open() {
  if (open_) return;
  // NOTE: open before running, so a callback that hands in another sees the moment as come.
  open_ = true;
  std::vector<std::function<void()>> waiting = std::move(waiting_);
  waiting_.clear();
  for (const auto& callback : waiting) Run(callback);
}

void ReadyLatch::Run(const std::function<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

}  // namespace engine
