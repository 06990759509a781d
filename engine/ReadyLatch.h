#pragma once
// A moment that comes once per run ("parsing has ended", "start-up has ended"): callbacks handed
// in before it run when it comes, in the order given; callbacks handed in after run at once.
// A callback that throws is logged and the callbacks after it still run, whether it waited or
// ran at once.

#include <functional>
#include <vector>

namespace engine {

class ReadyLatch {
 public:
  // Runs the callback now when the moment has come, else keeps it for that moment.
  void WhenReady(std::function<void()> callback);
  // The moment comes: the waiting callbacks run. Later calls do nothing.
  void Open();
  bool IsOpen() const { return open_; }

 private:
  static void Run(const std::function<void()>& callback);

  bool open_ = false;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace engine
