#pragma once
// The host platform's native plug-in call interface: static methods of a plug-in class called
// by name with text, integer and map arguments, and callback objects through which a plug-in
// answers. A call reaches a plug-in this build carries itself (the desktop's own
// implementations, a test's double) when one is installed under the class name, and otherwise
// goes nowhere and queries answer the neutral value.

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

// A plug-in carried by the program itself, answering the static methods of one plug-in class.
class NativePlugin {
 public:
  virtual ~NativePlugin() = default;
  virtual void Call(const std::string& method, const std::vector<NativeValue>& arguments) = 0;
  virtual bool CallBool(const std::string& method, const std::vector<NativeValue>& arguments) {
    Call(method, arguments);
    return false;
  }
  virtual std::string CallString(const std::string& method, const std::vector<NativeValue>& arguments) {
    Call(method, arguments);
    return "";
  }
};

namespace NativePlugins {

// Installs the plug-in for the class for this run (null: removes it).
void Install(const std::string& className, std::shared_ptr<NativePlugin> plugin);
// Whether a plug-in class of this name is installed.
bool HasClass(const std::string& className);
void CallStatic(const std::string& className, const std::string& method, std::vector<NativeValue> arguments = {});
bool CallStaticBool(const std::string& className, const std::string& method, std::vector<NativeValue> arguments = {});
std::string CallStaticString(const std::string& className, const std::string& method,
                             std::vector<NativeValue> arguments = {});
// The platform's current activity (empty on this build).
std::string CurrentActivity();

}  // namespace NativePlugins
}  // namespace engine
