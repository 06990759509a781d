#include "services/analytics/PluginBridge.h"

#include "services/analytics/EventManager.h"

namespace AnalyticsManager {
namespace {

std::string PropertyValue(const std::string& property, const std::string& value) {
  return "Property: " + property + ", Value: " + value;
}

}  // namespace

PluginBridge::PluginBridge(Platform platform)
    : channel_(platform, &Logger, NativeBridges::Prefix(platform), NativeBridges::PluginClass<PluginBridge>(platform),
               NativeBridges::Channel::Connection::Lazy) {}

const engine::TaggedLogger& PluginBridge::Logger() { return EventManager::S().logger; }

void PluginBridge::LogEvent(const std::string& logEventName) {
  channel_.Call("logEvent", {logEventName}, "Log Event, Log Event Name: " + logEventName);
}

void PluginBridge::LogEventWithData(const std::string& logEventName, const EventData& data) {
  channel_.Call("logEventWithData", {logEventName, ToPlatformMap(data)},
                "Log Event With Data, Log Event Name: " + logEventName +
                    (channel_.HasPlugin() ? ", Data: data: " : ", Data: ") + ToJson(data));
}

void PluginBridge::SetCustomData(const EventData& data) {
  channel_.Call("setCustomData", {ToPlatformMap(data)},
                (channel_.HasPlugin() ? "Set Custom Data, Data: " : "Set Custom Data Data: ") + ToJson(data));
}

void PluginBridge::SetUserProperty(const std::string& property, const std::string& value) {
  channel_.Call("setUserProperty", {property, value}, "Set User Property, " + PropertyValue(property, value));
}

void PluginBridge::SetOnceUserProperty(const std::string& property, const std::string& value) {
  channel_.Call("setOnceUserProperty", {property, value}, "Set Once User Property, " + PropertyValue(property, value));
}

void PluginBridge::UnsetUserProperty(const std::string& property) {
  channel_.Call("unsetUserProperty", {property}, "Unset User Property, Property: " + property);
}

void PluginBridge::AddUserProperty(const std::string& property, std::int32_t amount) {
  channel_.Call("addUserProperty", {property, amount},
                "Add User Property, Property: " + property + ", Amount: " + std::to_string(amount));
}

void PluginBridge::AppendUserProperty(const std::string& property, const std::string& value) {
  channel_.Call("appendUserProperty", {property, value}, "Append User Property, " + PropertyValue(property, value));
}

void PluginBridge::PrependUserProperty(const std::string& property, const std::string& value) {
  channel_.Call("prependUserProperty", {property, value}, "Prepend User Property, " + PropertyValue(property, value));
}

void PluginBridge::SetUserProperties(const std::string& properties) {
  channel_.Call("setUserProperties", {properties}, "Set User Properties, Properties: " + properties);
}

void PluginBridge::ApplyUserProperties() { channel_.Call("applyUserProperties", {}, "Apply User Properties"); }

void PluginBridge::ClearUserProperties() { channel_.Call("clearUserProperties", {}, "Clear User Properties"); }

}  // namespace AnalyticsManager
