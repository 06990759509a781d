#pragma once
// The host platform's native plug-in call interface: static methods of a plug-in class called
// by name with text, integer and map arguments, and callback objects through which a plug-in
// answers. This desktop build carries no plug-ins: calls are recorded (tests read them) and
// queries answer the neutral value.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// What a plug-in calls back with: a message name and a message text.
class NativeCallback {
 public:
  virtual ~NativeCallback() = default;
  virtual void OnMessage(const std::string& messageName, const std::string& messageData) = 0;
};

using NativeValue =
    std::variant<std::string, std::int32_t, std::map<std::string, std::string>, std::shared_ptr<NativeCallback>>;

namespace NativePlugins {

struct Call {
  std::string className;
  std::string method;
  std::vector<NativeValue> arguments;
};

// Whether the platform has a plug-in class of this name (never, on this build).
bool HasClass(const std::string& className);
void CallStatic(const std::string& className, const std::string& method, std::vector<NativeValue> arguments = {});
bool CallStaticBool(const std::string& className, const std::string& method, std::vector<NativeValue> arguments = {});
std::string CallStaticString(const std::string& className, const std::string& method,
                             std::vector<NativeValue> arguments = {});
// The platform's current activity (empty on this build).
std::string CurrentActivity();

// The calls made so far in this run, oldest first.
const std::vector<Call>& Recorded();
// The callback objects handed to plug-ins (so tests can answer as a plug-in would).
std::vector<std::shared_ptr<NativeCallback>> Callbacks();

}  // namespace NativePlugins
}  // namespace engine
