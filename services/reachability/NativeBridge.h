#pragma once
// The reachability bridge of the run (the mock, unless a platform is chosen at build time) and the
// platforms' bridges a test may put in.

#include "services/bridge/Slot.h"
#include "services/reachability/PluginBridge.h"

namespace LumoNetworkReachability {

using AndroidBridge = NativeBridges::PlatformBridge<PluginBridge, NativeBridges::Platform::Android>;
using MockBridge = NativeBridges::PlatformBridge<PluginBridge, NativeBridges::Platform::Mock>;

using NativeBridge = NativeBridges::Slot<INativeBridge, PluginBridge>;

}  // namespace LumoNetworkReachability
