#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ctime>
#include <iostream>

#include <unistd.h>

#include "engine/RichText.h"

namespace engine {
namespace {

struct LogState {
  std::ofstream file;
  bool quiet = false;
  bool styled = isatty(fileno(stderr)) != 0;
  std::vector<LogCapture*> captures;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  for (LogCapture* capture : state.captures) capture->Add({level, std::string(message)});
  const std::string line = RichText::OneLine(message);
  if (!state.quiet)
    std::cerr << '[' << LevelName(level) << "] " << (state.styled ? RichText::ToAnsi(line) : RichText::Strip(line)) << '\n';
  if (state.file.is_open()) state.file << '[' << LevelName(level) << "] " << RichText::Strip(line) << std::endl;
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::Exception(std::string_view message) { Write(LogLevel::Exception, message); }
void Log::Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }

void Log::SetFile(const std::filesystem::path& path) {
  LogState& state = State();
  state.file.close();
  if (path.empty()) return;
  state.file.open(path, std::ios::app);
  if (!state.file) {
    Write(LogLevel::Warning, "cannot write the log file " + path.string());
    return;
  }
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S %z", std::localtime(&now));
  state.file << "=== terrella " << TERRELLA_VERSION << ", run started " << stamp << " ===" << std::endl;
}

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

LogCapture::LogCapture(std::size_t keepLast) : keepLast_(keepLast) { State().captures.push_back(this); }

void LogCapture::Add(LogEntry entry) {
  // Dropping the older half at once keeps the cost of a bounded log constant per entry.
  if (keepLast_ > 0 && entries_.size() >= 2 * keepLast_)
    entries_.erase(entries_.begin(), entries_.end() - static_cast<std::ptrdiff_t>(keepLast_ - 1));
  entries_.push_back(std::move(entry));
}
LogCapture::~LogCapture() { std::erase(State().captures, this); }

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.text.find(text) != std::string::npos;
  });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
