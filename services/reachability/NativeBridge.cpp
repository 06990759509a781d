#include "services/reachability/NativeBridge.h"

#include "engine/PerRun.h"
#include "services/reachability/AndroidBridge.h"
#include "services/reachability/Internet.h"
#include "services/reachability/MockBridge.h"

namespace LumoNetworkReachability::NativeBridge {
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
