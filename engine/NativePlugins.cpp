#include "engine/NativePlugins.h"

#include <map>

#include "engine/PerRun.h"

namespace engine {
namespace {

struct Recording {
  std::vector<NativePlugins::Call> calls;
  std::map<std::string, std::shared_ptr<NativePlugin>> plugins;
};

Recording& R() { return PerRun<Recording>(); }

// Records the call and gives the installed plug-in, if any. The plug-in is held for the call, so
// one that removes itself while answering stays alive until it returns.
std::shared_ptr<NativePlugin> Record(const std::string& className, const std::string& method,
                                     std::vector<NativeValue> arguments) {
  R().calls.push_back({className, method, std::move(arguments)});
  const auto found = R().plugins.find(className);
  return found == R().plugins.end() ? nullptr : found->second;
}

}  // namespace

void NativePlugins::Install(const std::string& className, std::shared_ptr<NativePlugin> plugin) {
  if (plugin)
    R().plugins[className] = std::move(plugin);
  else
    R().plugins.erase(className);
}

bool NativePlugins::HasClass(const std::string& className) { return R().plugins.count(className) > 0; }

void NativePlugins::CallStatic(const std::string& className, const std::string& method,
                               std::vector<NativeValue> arguments) {
  if (auto plugin = Record(className, method, arguments)) plugin->Call(method, arguments);
}

bool NativePlugins::CallStaticBool(const std::string& className, const std::string& method,
                                   std::vector<NativeValue> arguments) {
  auto plugin = Record(className, method, arguments);
  return plugin ? plugin->CallBool(method, arguments) : false;
}

std::string NativePlugins::CallStaticString(const std::string& className, const std::string& method,
                                            std::vector<NativeValue> arguments) {
  auto plugin = Record(className, method, arguments);
  return plugin ? plugin->CallString(method, arguments) : "";
}

std::string NativePlugins::CurrentActivity() { return ""; }

const std::vector<NativePlugins::Call>& NativePlugins::Recorded() { return R().calls; }

std::vector<std::shared_ptr<NativeCallback>> NativePlugins::Callbacks() {
  std::vector<std::shared_ptr<NativeCallback>> found;
  for (const Call& call : R().calls)
    for (const NativeValue& value : call.arguments)
      if (const auto* callback = std::get_if<std::shared_ptr<NativeCallback>>(&value)) found.push_back(*callback);
  return found;
}

}  // namespace engine
