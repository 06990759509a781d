#include "app/LumoLoggerConsole.h"

#include <algorithm>

#include "engine/SceneManager.h"

void LumoLoggerConsole::OnCreate() {
  engine::DontDestroyOnLoad(Owner());
  capture_ = std::make_unique<engine::LogCapture>(MAX_ENTRIES);
}

void LumoLoggerConsole::OnDestroy() { capture_.reset(); }

std::vector<engine::LogEntry> LumoLoggerConsole::Entries() const {
  if (!capture_) return {};
  const auto& all = capture_->Entries();
  const std::size_t first = all.size() > MAX_ENTRIES ? all.size() - MAX_ENTRIES : 0;
  return {all.begin() + static_cast<std::ptrdiff_t>(first), all.end()};
}
