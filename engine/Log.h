#pragma once
// The program's log: stderr, a file in the data folder, and a capture that tests read. Every
// message is cut to a bounded line with its control characters escaped.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string text;
};

namespace Log {

// A longer message is cut here and ends "… (N more)".
constexpr std::size_t MAX_LINE_CHARACTERS = 2000;
// The log file is set aside as "<name>.1" (replacing the older one) when it reaches this size.
constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(std::string_view message);
void Exception(const std::exception& error);
void Write(LogLevel level, std::string_view message);

// Appends every entry to this file from now on (empty path: stop).
void SetFile(const std::filesystem::path& path);
// Silences stderr (tests keep the capture only).
void SetQuiet(bool quiet);

}  // namespace Log

// Records log entries while alive; nested captures each see everything.
class LogCapture {
 public:
  // Keeps the last `keepLast` entries (0: all of them).
  explicit LogCapture(std::size_t keepLast = 0);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  // Whether some entry (of the level, when given) contains the text.
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  friend void Log::Write(LogLevel, std::string_view);
  void Add(LogEntry entry);
  std::size_t keepLast_;
  std::vector<LogEntry> entries_;
};

// A logger that puts its tag before each message, "<tag>" + message.
class TaggedLogger {
 public:
  explicit TaggedLogger(std::string tag) : tag_(std::move(tag)) {}
  const std::string& Tag() const { return tag_; }
  void Info(std::string_view message) const { Log::Info(Tagged(message)); }
  void Warning(std::string_view message) const { Log::Warning(Tagged(message)); }
  void Error(std::string_view message) const { Log::Error(Tagged(message)); }
  void Exception(std::string_view message) const { Log::Exception(Tagged(message)); }
  void Exception(const std::exception& error) const { Exception(error.what()); }

 private:
  std::string Tagged(std::string_view message) const {
    std::string line;
    line.reserve(tag_.size() + message.size());
    return line.append(tag_).append(message);
  }

  std::string tag_;
};

}  // namespace engine
