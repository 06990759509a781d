/*
 * A run owns a unique temporary folder with three folders below it, which the Write methods fill
 * and Start hands to the engine as its roots. A target writes its files, calls Start, creates its
 * objects and then advances them with Steps. Split is independent of the run and cuts one input
 * into the contents of several files.
 */
#include "fuzz/FuzzRun.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Log.h"

namespace fuzz {
namespace {

void WriteFile(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so the file is closed, and its content flushed, before the function
  // returns and the engine can read it.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace

FuzzRun::FuzzRun() {
  engine::Log::SetQuiet(true);
  std::string pattern = (std::filesystem::temp_directory_path() / "terrella-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real folder name only after this call.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  resources_ = root_ / "Resources";
  streaming_ = root_ / "StreamingAssets";
  data_ = root_ / "data";
  for (const auto& folder : {resources_, streaming_, data_}) std::filesystem::create_directories(folder);
}

FuzzRun::~FuzzRun() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(root_, ignored);
}

void FuzzRun::WriteResource(const std::string& relative, std::string_view content) const {
  WriteFile(resources_ / relative, content);
}
void FuzzRun::WriteStreaming(const std::string& relative, std::string_view content) const {
  WriteFile(streaming_ / relative, content);
}
void FuzzRun::WriteData(const std::string& relative, std::string_view content) const {
  WriteFile(data_ / relative, content);
}

void FuzzRun::RemoveResource(const std::string& relative) const {
  std::error_code ignored;
  // A file that was never written is no error here, so callers need not check first.
  std::filesystem::remove(resources_ / relative, ignored);
}

void FuzzRun::Start(const std::string& language) {
  engine::ApplicationOptions options;
  options.dataDir = data_;
  options.resourcesRoot = resources_;
  options.streamingAssets = streaming_;
  options.language = language;
  options.logToFile = false;
  engine::Application::Init(options);
  // NOTE: registered after the engine's own state exists, so it runs before that is destroyed.
  static const bool endsAtExit = (std::atexit([] { engine::Application::Shutdown(); }), true);
  (void)endsAtExit;
}

void FuzzRun::Steps(int frames) {
  // Each frame is told that 1/60 s has passed, whatever the clock says.
  for (int i = 0; i < frames; ++i) engine::Application::RunFrame(1.0 / 60);
}

std::vector<std::string> Split(const std::uint8_t* data, std::size_t size, std::size_t count, bool exactly) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  std::size_t from = 0;
  // One place is kept for the rest, which may itself hold NUL bytes: "a\0b\0c" with count 2 gives
  // "a" and "b\0c"; with count 4 and exactly it gives "a", "b", "c" and "".
  while (parts.size() + 1 < count) {
    const std::size_t cut = text.find('\0', from);
    if (cut == std::string_view::npos) break;
    parts.emplace_back(text.substr(from, cut - from));
    from = cut + 1;
  }
  parts.emplace_back(text.substr(std::min(from, text.size())));
  if (exactly) parts.resize(count);
  return parts;
}

}  // namespace fuzz
