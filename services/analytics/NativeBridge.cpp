#include "services/analytics/NativeBridge.h"

#include "services/BridgeSlot.h"
#include "services/analytics/EventManager.h"
#include "services/analytics/MockBridge.h"
#include "services/analytics/PluginBridge.h"

namespace AnalyticsManager::NativeBridge {
namespace {

using BridgeSlot = NativeBridges::Slot<INativeBridge, AndroidBridge, iOSBridge, MacBridge, DesktopBridge, MockBridge>;

}  // namespace

INativeBridge& Bridge() { return BridgeSlot::Get(); }

void Use(std::unique_ptr<INativeBridge> bridge) { BridgeSlot::Use(std::move(bridge)); }

bool GetDebugMode() { return Bridge().DebugMode(); }

void SetDebugMode(bool debugMode) {
  Bridge().SetDebugMode(debugMode);
  EventManager::S().logger.Info(debugMode ? "Set Debug Mode: <color=green>True</color>"
                                          : "Set Debug Mode: <color=red>False</color>");
}

void LogEvent(const std::string& logEventName) { Bridge().LogEvent(logEventName); }
void LogEventWithData(const std::string& logEventName, const EventData& data) {
  Bridge().LogEventWithData(logEventName, data);
}
void SetCustomData(const EventData& data) { Bridge().SetCustomData(data); }
void SetUserProperty(const std::string& property, const std::string& value) {
  Bridge().SetUserProperty(property, value);
}
void SetOnceUserProperty(const std::string& property, const std::string& value) {
  Bridge().SetOnceUserProperty(property, value);
}
void UnsetUserProperty(const std::string& property) { Bridge().UnsetUserProperty(property); }
void AddUserProperty(const std::string& property, std::int32_t amount) { Bridge().AddUserProperty(property, amount); }
void AppendUserProperty(const std::string& property, const std::string& value) {
  Bridge().AppendUserProperty(property, value);
}
void PrependUserProperty(const std::string& property, const std::string& value) {
  Bridge().PrependUserProperty(property, value);
}
void SetUserProperties(const std::string& properties) { Bridge().SetUserProperties(properties); }
void ApplyUserProperties() { Bridge().ApplyUserProperties(); }
void ClearUserProperties() { Bridge().ClearUserProperties(); }

}  // namespace AnalyticsManager::NativeBridge
