// terrella in a browser: the same scenes on the page's canvas, its files in the page's memory.

#include <cstdlib>
#include <filesystem>

#include "app/CustomSceneManager.h"
#include "backend/sdl/SdlPlatform.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "scenes/BuildList.h"
#include "scenes/DesktopPlugins.h"

namespace {

// Where the page's packed files are (see program/CMakeLists.txt).
const std::filesystem::path ASSETS = "/assets";
// The store's folder, kept in the browser's IndexedDB (backend/web/PageStore.h).
const std::filesystem::path DATA = "/data";

}  // namespace

int main() {
  // ICU reads its trimmed data archive from the packed files.
  setenv("ICU_DATA", "/icu", 1);
  engine::ApplicationOptions options;
  options.dataDir = DATA;
  options.resourcesRoot = ASSETS / "Resources";
  options.streamingAssets = ASSETS / "StreamingAssets";
  engine::Application::Init(options);
  scenes::InstallDesktopPlugins({options.dataDir, true});
  engine::SceneManager::SetBuildList(scenes::BuildList());
  engine::SceneManager::LoadScene(0);
  // The page (and make test-web) learns from the log when the globe is there.
  static const engine::Subscription globeLoaded =
      engine::SceneManager::SceneLoaded().Connect([](const engine::SceneInfo& scene) {
        if (scene.name == CustomSceneManager::MAIN_SCENE) engine::Log::Info("terrella: the globe scene is loaded");
      });

  backend::PlatformOptions platform;
  platform.assetsRoot = ASSETS;
  if (!backend::StartInBrowser(platform)) return 3;
  engine::Log::Info("terrella: the browser runs the frames");
  return 0;
}
