#pragma once
// Forwards to the one analytics bridge of the platform this program is built for (the desktop
// journal's on Linux), made on first use and kept for the run.

#include <memory>

#include "services/analytics/INativeBridge.h"

namespace AnalyticsManager::NativeBridge {

INativeBridge& Bridge();
// Replaces the bridge (tests choose one).
void Use(std::unique_ptr<INativeBridge> bridge);

bool GetDebugMode();
// Sets the bridge's debug mode and says so in the log.
void SetDebugMode(bool debugMode);
void LogEvent(const std::string& logEventName);
void LogEventWithData(const std::string& logEventName, const EventData& data);
void SetCustomData(const EventData& data);
void SetUserProperty(const std::string& property, const std::string& value);
void SetOnceUserProperty(const std::string& property, const std::string& value);
void UnsetUserProperty(const std::string& property);
void AddUserProperty(const std::string& property, std::int32_t amount);
void AppendUserProperty(const std::string& property, const std::string& value);
void PrependUserProperty(const std::string& property, const std::string& value);
void SetUserProperties(const std::string& properties);
void ApplyUserProperties();
void ClearUserProperties();

}  // namespace AnalyticsManager::NativeBridge
