#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ctime>
#include <iostream>

#include <unicode/utf8.h>
#include <unistd.h>

#include "engine/RichText.h"

namespace engine {
namespace {

struct LogState {
  std::ofstream file;
  std::filesystem::path path;
  std::uintmax_t fileBytes = 0;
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

void AppendEscaped(std::string& out, const char* format, unsigned code) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, format, code);
  out += escaped;
}

// The message's first MAX_LINE_CHARACTERS characters with every control character but the line
// break, and every broken byte, written as an escape: nothing in it reaches a terminal as a command.
std::string Bounded(std::string_view message) {
  std::string out;
  out.reserve(std::min<std::size_t>(message.size(), 4 * Log::MAX_LINE_CHARACTERS));
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(message.size(), INT32_MAX));
  std::int32_t at = 0;
  for (std::size_t shown = 0; at < length && shown < Log::MAX_LINE_CHARACTERS; ++shown) {
    const std::int32_t start = at;
    UChar32 code = 0;
    U8_NEXT(message.data(), at, length, code);
    if (code < 0)
      for (std::int32_t i = start; i < at; ++i) AppendEscaped(out, "\\x%02x", static_cast<unsigned char>(message[i]));
    else if ((code < 0x20 && code != '\n' && code != '\r') || (code >= 0x7F && code < 0xA0))
      AppendEscaped(out, code < 0x80 ? "\\x%02x" : "\\u%04x", static_cast<unsigned>(code));
    else
      out.append(message.data() + start, static_cast<std::size_t>(at - start));
  }
  if (static_cast<std::size_t>(at) < message.size()) {
    const auto rest = std::count_if(message.begin() + at, message.end(), [](char c) { return (c & 0xC0) != 0x80; });
    out += "… (" + std::to_string(rest) + " more)";
  }
  return out;
}

// The file is set aside (one old copy kept) once it holds MAX_FILE_BYTES.
void RotateIfFull(LogState& state) {
  if (state.fileBytes < Log::MAX_FILE_BYTES) return;
  state.file.close();
  std::error_code error;
  std::filesystem::rename(state.path, state.path.string() + ".1", error);
  state.file.open(state.path, std::ios::trunc);
  state.fileBytes = 0;
}

void WriteToFile(LogState& state, std::string_view line) {
  state.file << line << std::endl;
  state.fileBytes += line.size() + 1;
  RotateIfFull(state);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  const std::string bounded = Bounded(message);
  for (LogCapture* capture : state.captures) capture->Add({level, bounded});
  const std::string line = RichText::OneLine(bounded);
  if (!state.quiet)
    std::cerr << '[' << LevelName(level) << "] " << (state.styled ? RichText::ToAnsi(line) : RichText::Strip(line)) << '\n';
  if (state.file.is_open()) WriteToFile(state, '[' + std::string(LevelName(level)) + "] " + RichText::Strip(line));
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::Exception(std::string_view message) { Write(LogLevel::Exception, message); }
void Log::Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }

void Log::SetFile(const std::filesystem::path& path) {
  LogState& state = State();
  state.file.close();
  state.path = path;
  if (path.empty()) return;
  state.file.open(path, std::ios::app);
  if (!state.file) {
    Write(LogLevel::Warning, "cannot write the log file " + path.string());
    return;
  }
  std::error_code error;
  state.fileBytes = std::filesystem::file_size(path, error);
  if (error) state.fileBytes = 0;
  RotateIfFull(state);
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S %z", std::localtime(&now));
  WriteToFile(state, std::string("=== terrella ") + TERRELLA_VERSION + ", run started " + stamp + " ===");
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
