#include "services/consent/NativeBridge.h"

#include "services/BridgeSlot.h"
#include "services/consent/MockBridge.h"
#include "services/consent/PluginBridge.h"
#include "services/consent/Policy.h"
#include "services/consent/UWPBridge.h"

namespace GDPRController::NativeBridge {
namespace {

using BridgeSlot = NativeBridges::Slot<INativeBridge, AndroidBridge, iOSBridge, MacBridge, DesktopBridge, MockBridge, UWPBridge>;

}  // namespace

INativeBridge& Bridge() { return BridgeSlot::Get(); }

void Use(std::unique_ptr<INativeBridge> bridge) { BridgeSlot::Use(std::move(bridge)); }

bool GetDebugMode() { return Bridge().DebugMode(); }

void SetDebugMode(bool debugMode) {
  Bridge().SetDebugMode(debugMode);
  Policy::S().logger.Info(debugMode ? "Set Debug Mode: <color=green>True</color>"
                                    : "Set Debug Mode: <color=red>False</color>");
}

}  // namespace GDPRController::NativeBridge
