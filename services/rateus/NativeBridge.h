#pragma once
// The review bridge of the run (the desktop's own prompt, unless a platform is chosen at build
// time) and the platforms' bridges a test may put in.

#include "services/bridge/Slot.h"
#include "services/rateus/PluginBridge.h"

namespace ReviewsManager {

using AndroidBridge = NativeBridges::PlatformBridge<PluginBridge, NativeBridges::Platform::Android>;
using DesktopBridge = NativeBridges::PlatformBridge<PluginBridge, NativeBridges::Platform::Desktop>;
using MockBridge = NativeBridges::PlatformBridge<PluginBridge, NativeBridges::Platform::Mock>;

using NativeBridge = NativeBridges::Slot<INativeBridge, PluginBridge>;

}  // namespace ReviewsManager
