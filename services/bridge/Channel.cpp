/*
 * Carries a service's calls to its plug-in class and logs them. Call, CallText, CallFlag and
 * Activate go through Guarded, which connects first, skips the send when there is no target class,
 * and turns a std::exception into a log entry and a neutral value. Line then writes the diagnostic
 * text, for a skipped or failed call too. The connection's outcome stays in target_ and connected_
 * for later calls.
 */
#include "services/bridge/Channel.h"

#include <memory>

#include "engine/Log.h"

namespace NativeBridges {
namespace {

// Adapts the plug-in's callback object to a plain function, adding the platform that the plug-in
// itself does not pass.
class MessageHandler : public engine::NativeCallback {
 public:
  MessageHandler(Receiver receive, Platform from) : receive_(receive), from_(from) {}
  void OnMessage(const std::string& messageName, const std::string& messageData) override {
    receive_(from_, messageName, messageData);
  }

 private:
  Receiver receive_;
  Platform from_;
};

}  // namespace

// target_ and connected_ read the member pluginClass_, so it must stay declared before them. An
// empty class name counts as connected, which spares a lazy channel without a plug-in the lookup
// and its error report.
Channel::Channel(Platform platform, Logger logger, std::string prefix, std::string pluginClass, Connection connection)
    : platform_(platform),
      logger_(logger),
      prefix_(std::move(prefix)),
      pluginClass_(std::move(pluginClass)),
      target_(connection == Connection::Direct ? pluginClass_ : ""),
      connected_(connection == Connection::Direct || pluginClass_.empty()) {}

template <class Result, class Send>
Result Channel::Guarded(Send send) {
  Connect();
  // Result() is an empty string for CallText, false for CallFlag and nothing for void.
  if (target_.empty()) return Result();
  try {
    return send();
  } catch (const std::exception& error) {
    logger_().Exception(error);
    return Result();
  }
}

void Channel::Connect() {
  if (connected_) return;
  // Set before the lookup, so a missing class is not looked up and reported again on the next
  // call.
  connected_ = true;
  if (engine::NativePlugins::HasClass(pluginClass_))
    target_ = pluginClass_;
  else
    logger_().Exception("no plug-in class " + pluginClass_);
  // The activity itself is not kept. A failure here is logged but leaves target_ as it is, so
  // calls still go out.
  try {
    engine::NativePlugins::CurrentActivity();
  } catch (const std::exception& error) {
    logger_().Exception(error);
  }
}

void Channel::Call(const std::string& method, std::vector<engine::NativeValue> arguments, const std::string& line) {
  // Moving the arguments is fine because Guarded runs the lambda at most once.
  Guarded<void>([&] { engine::NativePlugins::CallStatic(target_, method, std::move(arguments)); });
  Line(line);
}

std::string Channel::CallText(const std::string& method, const std::string& line) {
  const std::string text =
      Guarded<std::string>([&] { return engine::NativePlugins::CallStaticString(target_, method); });
  Line(line + text);
  return text;
}

bool Channel::CallFlag(const std::string& method, const std::string& line) {
  const bool flag = Guarded<bool>([&] { return engine::NativePlugins::CallStaticBool(target_, method); });
  Line(line + (flag ? "True" : "False"));
  return flag;
}

void Channel::Activate(const std::string& objectName, const std::string& handlerName, Receiver receive,
                       bool withActivity) {
  Guarded<void>([&] {
    // The handler is shared, so a plug-in can keep it after this call returns.
    std::vector<engine::NativeValue> arguments{std::make_shared<MessageHandler>(receive, platform_)};
    if (withActivity) arguments.emplace_back(engine::NativePlugins::CurrentActivity());
    engine::NativePlugins::CallStatic(target_, ACTIVATE, std::move(arguments));
  });
  Line("Activate: " + objectName + "; Handler Method Name: " + handlerName);
}

void Channel::Line(const std::string& text) const {
  if (debugMode) logger_().Info(prefix_ + text);
}

}  // namespace NativeBridges
