#pragma once
// A native plug-in double: keeps every call made to the class it is installed under, with its
// arguments and the callbacks handed over, and passes each call on to the plug-in it answers with.

#include <memory>
#include <string>
#include <vector>

#include "engine/NativePlugins.h"

namespace testing_support {

class RecordingPlugin : public engine::NativePlugin {
 public:
  struct RecordedCall {
    std::string method;
    std::vector<engine::NativeValue> arguments;
  };

  // Installs a recorder under the class for this run; without `answering`, queries answer the
  // neutral value.
  static std::shared_ptr<RecordingPlugin> Install(const std::string& className,
                                                  std::shared_ptr<engine::NativePlugin> answering = nullptr);

  void Call(const std::string& method, const std::vector<engine::NativeValue>& arguments) override;
  bool CallBool(const std::string& method, const std::vector<engine::NativeValue>& arguments) override;
  std::string CallString(const std::string& method, const std::vector<engine::NativeValue>& arguments) override;

  // The calls received so far, oldest first.
  const std::vector<RecordedCall>& Calls() const { return calls_; }
  // The callback objects among their arguments, so a test can answer as the platform would.
  std::vector<std::shared_ptr<engine::NativeCallback>> Callbacks() const;

 private:
  std::shared_ptr<engine::NativePlugin> answering_;
  std::vector<RecordedCall> calls_;
};

}  // namespace testing_support
