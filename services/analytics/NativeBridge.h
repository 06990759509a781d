#pragma once
// The analytics bridge of the run (the desktop journal's, unless a platform is chosen at build
// time) and the platforms' bridges a test may put in.

#include "services/analytics/PluginBridge.h"
#include "services/bridge/Slot.h"

namespace AnalyticsManager {

using AndroidBridge = NativeBridges::PlatformBridge<PluginBridge, NativeBridges::Platform::Android>;
using DesktopBridge = NativeBridges::PlatformBridge<PluginBridge, NativeBridges::Platform::Desktop>;
using MockBridge = NativeBridges::PlatformBridge<PluginBridge, NativeBridges::Platform::Mock>;

using NativeBridge = NativeBridges::Slot<INativeBridge, PluginBridge>;

}  // namespace AnalyticsManager
