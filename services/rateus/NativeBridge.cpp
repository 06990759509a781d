#include "services/rateus/NativeBridge.h"

#include "engine/PerRun.h"
#include "services/rateus/MockBridge.h"
#include "services/rateus/PluginBridge.h"

namespace ReviewsManager::NativeBridge {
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

void Activate(const std::string& objectName, const std::string& handlerName) { Bridge().Activate(objectName, handlerName); }
void ShowReview() { Bridge().ShowReview(); }
bool IsReviewReadyToShow() { return Bridge().IsReviewReadyToShow(); }

}  // namespace ReviewsManager::NativeBridge
