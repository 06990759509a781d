#pragma once
// The consent bridge of the run (the desktop's own consent window, unless a platform is chosen at
// build time) and the platforms' bridges a test may put in.

#include "services/bridge/Slot.h"
#include "services/consent/PluginBridge.h"
#if defined(TERRELLA_PLATFORM_UWP)
#include "services/consent/UWPBridge.h"
#endif

namespace GDPRController {

using AndroidBridge = NativeBridges::PlatformBridge<PluginBridge, NativeBridges::Platform::Android>;
using DesktopBridge = NativeBridges::PlatformBridge<PluginBridge, NativeBridges::Platform::Desktop>;
using MockBridge = NativeBridges::PlatformBridge<PluginBridge, NativeBridges::Platform::Mock>;

#if defined(TERRELLA_PLATFORM_UWP)
using NativeBridge = NativeBridges::Slot<INativeBridge, PluginBridge, UWPBridge>;
#else
using NativeBridge = NativeBridges::Slot<INativeBridge, PluginBridge>;
#endif

}  // namespace GDPRController
