/*
 * Keeps each incoming call in order, then forwards it to answering_ if there is one and returns
 * that plug-in's reply. Install hands the same recorder to the engine and to the test, so the test
 * sees calls as they arrive.
 */
#include "tests/harness/RecordingPlugin.h"

namespace testing_support {

std::shared_ptr<RecordingPlugin> RecordingPlugin::Install(const std::string& className,
                                                          std::shared_ptr<engine::NativePlugin> answering) {
  auto recorder = std::make_shared<RecordingPlugin>();
  recorder->answering_ = std::move(answering);
  engine::NativePlugins::Install(className, recorder);
  return recorder;
}

void RecordingPlugin::Call(const std::string& method, const std::vector<engine::NativeValue>& arguments) {
  // Recorded before forwarding, so the entry exists even if the answering plug-in throws.
  calls_.push_back({method, arguments});
  if (answering_) answering_->Call(method, arguments);
}

bool RecordingPlugin::CallBool(const std::string& method, const std::vector<engine::NativeValue>& arguments) {
  calls_.push_back({method, arguments});
  return answering_ ? answering_->CallBool(method, arguments) : false;
}

std::string RecordingPlugin::CallString(const std::string& method, const std::vector<engine::NativeValue>& arguments) {
  calls_.push_back({method, arguments});
  return answering_ ? answering_->CallString(method, arguments) : "";
}

std::vector<std::shared_ptr<engine::NativeCallback>> RecordingPlugin::Callbacks() const {
  std::vector<std::shared_ptr<engine::NativeCallback>> found;
  // get_if gives null for arguments of another type, which are skipped. The returned pointers
  // share the recorded callbacks.
  for (const RecordedCall& call : calls_)
    for (const engine::NativeValue& value : call.arguments)
      if (const auto* callback = std::get_if<std::shared_ptr<engine::NativeCallback>>(&value)) found.push_back(*callback);
  return found;
}

}  // namespace testing_support
