#include "services/analytics/NativeBridge.h"

#include "engine/PerRun.h"
#include "services/analytics/EventManager.h"
#include "services/analytics/MockBridge.h"
#include "services/analytics/PluginBridge.h"

namespace AnalyticsManager::NativeBridge {
namespace {

struct Holder {
  std::unique_ptr<INativeBridge> bridge;
};

std::unique_ptr<INativeBridge> ForThisPlatform() {
#if defined(__ANDROID__)
  return std::make_unique<AndroidBridge>();
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
  return std::make_unique<iOSBridge>();
#elif defined(__APPLE__)
  return std::make_unique<MacBridge>();
#elif defined(__linux__)
  return std::make_unique<DesktopBridge>();
#else
  return std::make_unique<MockBridge>();
#endif
}

}  // namespace

INativeBridge& Bridge() {
  auto& holder = engine::PerRun<Holder>();
  if (!holder.bridge) holder.bridge = ForThisPlatform();
  return *holder.bridge;
}

void Use(std::unique_ptr<INativeBridge> bridge) { engine::PerRun<Holder>().bridge = std::move(bridge); }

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
