#include "engine/NativePlugins.h"

#include "engine/PerRun.h"

namespace engine {
namespace {

struct Recording {
  std::vector<NativePlugins::Call> calls;
};

Recording& R() { return PerRun<Recording>(); }

void Record(const std::string& className, const std::string& method, std::vector<NativeValue> arguments) {
  R().calls.push_back({className, method, std::move(arguments)});
}

}  // namespace

bool NativePlugins::HasClass(const std::string&) { return false; }

void NativePlugins::CallStatic(const std::string& className, const std::string& method,
                               std::vector<NativeValue> arguments) {
  Record(className, method, std::move(arguments));
}

bool NativePlugins::CallStaticBool(const std::string& className, const std::string& method,
                                   std::vector<NativeValue> arguments) {
  Record(className, method, std::move(arguments));
  return false;
}

std::string NativePlugins::CallStaticString(const std::string& className, const std::string& method,
                                            std::vector<NativeValue> arguments) {
  Record(className, method, std::move(arguments));
  return "";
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
