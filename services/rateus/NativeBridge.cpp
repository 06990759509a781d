#include "services/rateus/NativeBridge.h"

#include "services/BridgeSlot.h"
#include "services/rateus/MockBridge.h"
#include "services/rateus/PluginBridge.h"

namespace ReviewsManager::NativeBridge {
namespace {

using BridgeSlot = NativeBridges::Slot<INativeBridge, AndroidBridge, iOSBridge, MacBridge, DesktopBridge, MockBridge>;

}  // namespace

INativeBridge& Bridge() { return BridgeSlot::Get(); }

void Use(std::unique_ptr<INativeBridge> bridge) { BridgeSlot::Use(std::move(bridge)); }

void Activate(const std::string& objectName, const std::string& handlerName) { Bridge().Activate(objectName, handlerName); }
void ShowReview() { Bridge().ShowReview(); }
bool IsReviewReadyToShow() { return Bridge().IsReviewReadyToShow(); }

}  // namespace ReviewsManager::NativeBridge
