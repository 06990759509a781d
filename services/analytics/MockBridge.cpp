#include "services/analytics/MockBridge.h"

#include "services/analytics/EventManager.h"

namespace AnalyticsManager {
namespace {

std::string PropertyValue(const std::string& property, const std::string& value) {
  return "Property: " + property + ", Value: " + value;
}

}  // namespace

void DiagnosticBridge::Line(const std::string& text) const {
  if (debugMode_) EventManager::S().logger.Info(prefix_ + text);
}

void DiagnosticBridge::LogEvent(const std::string& logEventName) {
  Line("Log Event, Log Event Name: " + logEventName);
}

void DiagnosticBridge::LogEventWithData(const std::string& logEventName, const EventData& data) {
  Line("Log Event With Data, Log Event Name: " + logEventName + ", Data: " + ToJson(data));
}

void DiagnosticBridge::SetCustomData(const EventData& data) { Line("Set Custom Data Data: " + ToJson(data)); }

void DiagnosticBridge::SetUserProperty(const std::string& property, const std::string& value) {
  Line("Set User Property, " + PropertyValue(property, value));
}

void DiagnosticBridge::SetOnceUserProperty(const std::string& property, const std::string& value) {
  Line("Set Once User Property, " + PropertyValue(property, value));
}

void DiagnosticBridge::UnsetUserProperty(const std::string& property) {
  Line("Unset User Property, Property: " + property);
}

void DiagnosticBridge::AddUserProperty(const std::string& property, std::int32_t amount) {
  Line("Add User Property, Property: " + property + ", Amount: " + std::to_string(amount));
}

void DiagnosticBridge::AppendUserProperty(const std::string& property, const std::string& value) {
  Line("Append User Property, " + PropertyValue(property, value));
}

void DiagnosticBridge::PrependUserProperty(const std::string& property, const std::string& value) {
  Line("Prepend User Property, " + PropertyValue(property, value));
}

void DiagnosticBridge::SetUserProperties(const std::string& properties) {
  Line("Set User Properties, Properties: " + properties);
}

void DiagnosticBridge::ApplyUserProperties() { Line("Apply User Properties"); }

void DiagnosticBridge::ClearUserProperties() { Line("Clear User Properties"); }

}  // namespace AnalyticsManager
