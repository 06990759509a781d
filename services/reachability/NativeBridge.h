#pragma once
// Forwards to the one reachability bridge of the platform this program is built for (the mock
// on this desktop build), made on first use and kept for the run.

#include <cstdint>
#include <memory>
#include <string>

#include "services/reachability/INativeBridge.h"

namespace LumoNetworkReachability::NativeBridge {

INativeBridge& Bridge();
// Replaces the bridge (tests drive the Android bridge against the recorded plug-in calls).
void Use(std::unique_ptr<INativeBridge> bridge);

bool GetDebugMode();
// Sets the bridge's debug mode and says so in the log.
void SetDebugMode(bool debugMode);
void Activate(const std::string& objectName, const std::string& handlerName);
void CheckInternetAccess();
void CheckInternetAccess(const std::string& url);
void StartInternetChecking(const std::string& url, std::int32_t timeInterval);
void StopInternetChecking();

}  // namespace LumoNetworkReachability::NativeBridge
