#include "services/consent/NativeBridge.h"

#include "engine/PerRun.h"
#include "services/consent/MockBridge.h"
#include "services/consent/PluginBridge.h"
#include "services/consent/Policy.h"
#include "services/consent/UWPBridge.h"

namespace GDPRController::NativeBridge {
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
#elif defined(WINAPI_FAMILY) && defined(WINAPI_FAMILY_APP) && WINAPI_FAMILY == WINAPI_FAMILY_APP
  return std::make_unique<UWPBridge>();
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
  Policy::S().logger.Info(debugMode ? "Set Debug Mode: <color=green>True</color>"
                                    : "Set Debug Mode: <color=red>False</color>");
}

}  // namespace GDPRController::NativeBridge
