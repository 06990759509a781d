#pragma once
// The plug-ins this desktop build carries itself, installed behind the engine's native plug-in
// interface for one run: the local analytics journal (nothing is sent anywhere), the consent
// window and the review prompt.

#include <filesystem>

namespace scenes {

struct DesktopPluginOptions {
  std::filesystem::path dataDir;  // where the analytics journal lives
  bool analyticsJournal = true;   // false: the journal keeps nothing (--no-analytics)
};

void InstallDesktopPlugins(const DesktopPluginOptions& options);

}  // namespace scenes
