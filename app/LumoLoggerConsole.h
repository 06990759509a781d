#pragma once
// The diagnostics console: keeps the log of the run (the entries the services write through
// their tagged loggers) and the start-up flag.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"

class LumoLoggerConsole : public engine::Component {
 public:
  // Set when start-up has ended.
  bool customCodeIsInit = false;
  // The entries logged since the console was created, oldest first (at most MAX_ENTRIES).
  static constexpr std::size_t MAX_ENTRIES = 500;
  std::vector<engine::LogEntry> Entries() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<engine::LogCapture> capture_;
};
