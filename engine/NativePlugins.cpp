#include "engine/NativePlugins.h"

#include <map>

#include "engine/PerRun.h"

namespace engine {
namespace {

struct Installed {
  std::map<std::string, std::shared_ptr<NativePlugin>> plugins;
};

Installed& I() { return PerRun<Installed>(); }

// The installed plug-in, if any. It is held for the call, so one that removes itself while
// answering stays alive until it returns.
std::shared_ptr<NativePlugin> Find(const std::string& className) {
  const auto found = I().plugins.find(className);
  return found == I().plugins.end() ? nullptr : found->second;
}

}  // namespace

void NativePlugins::Install(const std::string& className, std::shared_ptr<NativePlugin> plugin) {
  if (plugin)
    I().plugins[className] = std::move(plugin);
  else
    I().plugins.erase(className);
}

bool NativePlugins::HasClass(const std::string& className) { return I().plugins.count(className) > 0; }

void NativePlugins::CallStatic(const std::string& className, const std::string& method,
                               std::vector<NativeValue> arguments) {
  if (auto plugin = Find(className)) plugin->Call(method, arguments);
}

bool NativePlugins::CallStaticBool(const std::string& className, const std::string& method,
                                   std::vector<NativeValue> arguments) {
  auto plugin = Find(className);
  return plugin ? plugin->CallBool(method, arguments) : false;
}

std::string NativePlugins::CallStaticString(const std::string& className, const std::string& method,
                                            std::vector<NativeValue> arguments) {
  auto plugin = Find(className);
  return plugin ? plugin->CallString(method, arguments) : "";
}

std::string NativePlugins::CurrentActivity() { return ""; }

}  // namespace engine
