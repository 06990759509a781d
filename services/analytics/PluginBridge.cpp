#include "services/analytics/PluginBridge.h"

#include <stdexcept>

#include "services/analytics/EventManager.h"

namespace AnalyticsManager {
namespace {

const engine::TaggedLogger& Logger() { return EventManager::S().logger; }

std::string PropertyValue(const std::string& property, const std::string& value) {
  return "Property: " + property + ", Value: " + value;
}

}  // namespace

std::string ToJson(const EventData& data) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : data) object[key] = value;
  return object.dump();
}

std::map<std::string, std::string> ToPlatformMap(const EventData& data) {
  std::map<std::string, std::string> map;
  for (const auto& [key, value] : data) map[key] = value;
  return map;
}

void PluginBridge::Connect() {
  if (activate_) return;
  try {
    if (!engine::NativePlugins::HasClass(className_)) throw std::runtime_error("no plug-in class " + className_);
    eventGenerator_ = className_;
  } catch (const std::exception& error) {
    Logger().Exception(error);
  }
  try {
    engine::NativePlugins::CurrentActivity();
  } catch (const std::exception& error) {
    Logger().Exception(error);
  }
  activate_ = true;
}

void PluginBridge::Send(const std::string& method, std::vector<engine::NativeValue> arguments,
                        const std::string& line) {
  Connect();
  if (!eventGenerator_.empty()) {
    try {
      engine::NativePlugins::CallStatic(eventGenerator_, method, std::move(arguments));
    } catch (const std::exception& error) {
      Logger().Exception(error);
    }
  }
  if (debugMode_) Logger().Info(prefix_ + line);
}

void PluginBridge::LogEvent(const std::string& logEventName) {
  Send("logEvent", {logEventName}, "Log Event, Log Event Name: " + logEventName);
}

void PluginBridge::LogEventWithData(const std::string& logEventName, const EventData& data) {
  Send("logEventWithData", {logEventName, ToPlatformMap(data)},
       "Log Event With Data, Log Event Name: " + logEventName + ", Data: data: " + ToJson(data));
}

void PluginBridge::SetCustomData(const EventData& data) {
  Send("setCustomData", {ToPlatformMap(data)}, "Set Custom Data, Data: " + ToJson(data));
}

void PluginBridge::SetUserProperty(const std::string& property, const std::string& value) {
  Send("setUserProperty", {property, value}, "Set User Property, " + PropertyValue(property, value));
}

void PluginBridge::SetOnceUserProperty(const std::string& property, const std::string& value) {
  Send("setOnceUserProperty", {property, value}, "Set Once User Property, " + PropertyValue(property, value));
}

void PluginBridge::UnsetUserProperty(const std::string& property) {
  Send("unsetUserProperty", {property}, "Unset User Property, Property: " + property);
}

void PluginBridge::AddUserProperty(const std::string& property, std::int32_t amount) {
  Send("addUserProperty", {property, amount},
       "Add User Property, Property: " + property + ", Amount: " + std::to_string(amount));
}

void PluginBridge::AppendUserProperty(const std::string& property, const std::string& value) {
  Send("appendUserProperty", {property, value}, "Append User Property, " + PropertyValue(property, value));
}

void PluginBridge::PrependUserProperty(const std::string& property, const std::string& value) {
  Send("prependUserProperty", {property, value}, "Prepend User Property, " + PropertyValue(property, value));
}

void PluginBridge::SetUserProperties(const std::string& properties) {
  Send("setUserProperties", {properties}, "Set User Properties, Properties: " + properties);
}

void PluginBridge::ApplyUserProperties() { Send("applyUserProperties", {}, "Apply User Properties"); }

void PluginBridge::ClearUserProperties() { Send("clearUserProperties", {}, "Clear User Properties"); }

}  // namespace AnalyticsManager
