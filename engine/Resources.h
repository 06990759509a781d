#pragma once
// Read-only text resources shipped with the program, addressed by path without extension
// ("Languages/EN"), and the shipped data folder.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::Resources {

void SetRoots(const std::filesystem::path& resourcesRoot, const std::filesystem::path& streamingAssets);

// The text of the resource, or nothing when it is missing or the path would leave the root.
std::optional<std::string> LoadText(const std::string& path);
// Names (without extension) of the text resources directly inside the folder, sorted.
std::vector<std::string> ListTexts(const std::string& folder);
// The shipped data folder ("StreamingAssets").
const std::filesystem::path& StreamingAssetsPath();
const std::filesystem::path& Root();

}  // namespace engine::Resources
