#include "engine/Resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {

// The file endings that count as text resources, in the order they are tried.
constexpr std::array<const char*, 7> TEXT_EXTENSIONS = {".txt", ".json", ".xml", ".csv", ".bytes", ".html", ".yaml"};

struct Roots {
  std::filesystem::path resources;
  std::filesystem::path streaming;
};

Roots& R() {
  static Roots roots;
  return roots;
}

bool IsTextFile(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  return std::find(TEXT_EXTENSIONS.begin(), TEXT_EXTENSIONS.end(), ext) != TEXT_EXTENSIONS.end();
}

// The folder for a relative resource path, or nothing when the path is not a plain relative one
// or resolves outside the root (through "..", an absolute path or a link).
std::optional<std::filesystem::path> Resolve(const std::string& path) {
  if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return std::nullopt;
  const std::filesystem::path relative(path);
  if (relative.is_absolute() || relative.has_root_name()) return std::nullopt;
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  std::error_code error;
  const std::filesystem::path root = std::filesystem::weakly_canonical(R().resources, error);
  const std::filesystem::path full = std::filesystem::weakly_canonical(root / relative, error);
  if (error) return std::nullopt;
  const auto [rootEnd, fullIt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
  if (rootEnd != root.end()) return std::nullopt;
  return full;
}

}  // namespace

void Resources::SetRoots(const std::filesystem::path& resourcesRoot, const std::filesystem::path& streamingAssets) {
  R() = Roots{resourcesRoot, streamingAssets};
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  const auto base = Resolve(path);
  if (!base) {
    Log::Warning("resource path refused: \"" + path + "\"");
    return std::nullopt;
  }
  for (const char* ext : TEXT_EXTENSIONS) {
    std::filesystem::path file = *base;
    file += ext;
    // The candidate must itself stay inside the root (it may be a link).
    if (!Resolve(path + ext) || !std::filesystem::is_regular_file(file)) continue;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  return std::nullopt;
}

std::vector<std::string> Resources::ListTexts(const std::string& folder) {
  std::vector<std::string> names;
  const auto dir = Resolve(folder);
  std::error_code error;
  if (!dir || !std::filesystem::is_directory(*dir, error)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(*dir, error))
    if (entry.is_regular_file() && IsTextFile(entry.path())) names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

const std::filesystem::path& Resources::StreamingAssetsPath() { return R().streaming; }
const std::filesystem::path& Resources::Root() { return R().resources; }

}  // namespace engine
