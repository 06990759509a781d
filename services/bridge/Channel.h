#pragma once
// One platform's way out for a service's bridge: calls the static methods of the service's
// plug-in class through the host's plug-in interface (no class: the platform has no plug-in on
// this build) and writes each call's diagnostic line after it, in debug mode. A failed call is
// reported to the service's logger and answers the neutral value.

#include <string>
#include <vector>

#include "engine/NativePlugins.h"
#include "services/bridge/Platform.h"

namespace engine {
class TaggedLogger;
}

namespace NativeBridges {

// The plug-in method that hands over the receiver of its messages.
inline constexpr const char* ACTIVATE = "setDelegateHandler";

// Where a plug-in's messages go, with the platform that delivered them.
using Receiver = void (*)(Platform from, const std::string& messageName, const std::string& messageData);

class Channel {
 public:
  using Logger = const engine::TaggedLogger& (*)();
  // Lazy: before its first call in a run the channel looks for the class (a missing one is
  // reported once and then never called) and asks for the current activity.
  enum class Connection { Direct, Lazy };

  Channel(Platform platform, Logger logger, std::string prefix, std::string pluginClass,
          Connection connection = Connection::Direct);

  bool debugMode = false;

  // The platform the channel is made for.
  Platform ForPlatform() const { return platform_; }
  // Whether the platform has a plug-in class for the service.
  bool HasPlugin() const { return !pluginClass_.empty(); }
  // Whether a lazy channel has looked for its class, and the class its calls go to (empty: none).
  bool Connected() const { return connected_; }
  const std::string& Target() const { return target_; }

  void Call(const std::string& method, std::vector<engine::NativeValue> arguments, const std::string& line);
  // The diagnostic line ends with the answer.
  std::string CallText(const std::string& method, const std::string& line);
  bool CallFlag(const std::string& method, const std::string& line);
  // Hands the plug-in (ACTIVATE) a callback that passes its messages to `receive`, and the
  // current activity when `withActivity`.
  void Activate(const std::string& objectName, const std::string& handlerName, Receiver receive,
                bool withActivity = false);
  void Line(const std::string& text) const;

 private:
  void Connect();
  template <class Result, class Send>
  Result Guarded(Send send);

  Platform platform_;
  Logger logger_;
  std::string prefix_;
  std::string pluginClass_;
  std::string target_;
  bool connected_;
};

}  // namespace NativeBridges
