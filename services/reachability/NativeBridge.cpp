#include "services/reachability/NativeBridge.h"

#include "services/BridgeSlot.h"
#include "services/reachability/AndroidBridge.h"
#include "services/reachability/Internet.h"
#include "services/reachability/MockBridge.h"

namespace LumoNetworkReachability::NativeBridge {
namespace {

using BridgeSlot = NativeBridges::Slot<INativeBridge, AndroidBridge, iOSBridge, MacBridge, MockBridge, MockBridge>;

}  // namespace

INativeBridge& Bridge() { return BridgeSlot::Get(); }

void Use(std::unique_ptr<INativeBridge> bridge) { BridgeSlot::Use(std::move(bridge)); }

bool GetDebugMode() { return Bridge().DebugMode(); }

void SetDebugMode(bool debugMode) {
  Bridge().SetDebugMode(debugMode);
  Internet::S().logger.Info(debugMode ? "Set Debug Mode: <color=green>True</color>"
                                      : "Set Debug Mode: <color=red>False</color>");
}

void Activate(const std::string& objectName, const std::string& handlerName) { Bridge().Activate(objectName, handlerName); }
void CheckInternetAccess() { Bridge().CheckInternetAccess(); }
void CheckInternetAccess(const std::string& url) { Bridge().CheckInternetAccess(url); }
void StartInternetChecking(const std::string& url, std::int32_t timeInterval) {
  Bridge().StartInternetChecking(url, timeInterval);
}
void StopInternetChecking() { Bridge().StopInternetChecking(); }

}  // namespace LumoNetworkReachability::NativeBridge
