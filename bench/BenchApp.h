#pragma once
// The engine started on a throw-away data folder for the length of a benchmark, with the
// shipped resources when an assets folder is given.

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"

struct BenchApp {
  explicit BenchApp(const std::string& name, const std::filesystem::path& assets = {})
      : dir(std::filesystem::temp_directory_path() / name) {
    engine::Log::SetQuiet(true);
    engine::ApplicationOptions options;
    options.dataDir = dir;
    if (!assets.empty()) {
      options.resourcesRoot = assets / "Resources";
      options.streamingAssets = assets / "StreamingAssets";
    }
    options.logToFile = false;
    engine::Application::Init(options);
  }
  ~BenchApp() {
    engine::Application::Shutdown();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};
