#pragma once
// The platforms a service's native bridge is made for, and the one this program is built for: a
// phone, tablet or store build names its platform through its CMake option, any other build is
// the desktop.

namespace NativeBridges {

// Mock: no plug-in at all, for platforms and runs that have none.
enum class Platform { Android, IOS, Mac, UWP, Desktop, Mock };

#if defined(TERRELLA_PLATFORM_ANDROID)
inline constexpr Platform CURRENT = Platform::Android;
#elif defined(TERRELLA_PLATFORM_IOS)
inline constexpr Platform CURRENT = Platform::IOS;
#elif defined(TERRELLA_PLATFORM_MACOS)
inline constexpr Platform CURRENT = Platform::Mac;
#elif defined(TERRELLA_PLATFORM_UWP)
inline constexpr Platform CURRENT = Platform::UWP;
#else
inline constexpr Platform CURRENT = Platform::Desktop;
#endif

// What the platform's diagnostic lines begin with ("Call Android. ").
constexpr const char* Prefix(Platform platform) {
  switch (platform) {
    case Platform::Android: return "Call Android. ";
    case Platform::IOS: return "Call iOS. ";
    case Platform::Mac: return "Call macOS. ";
    case Platform::UWP: return "Call UWP. ";
    case Platform::Desktop: return "Call Desktop. ";
    case Platform::Mock: break;
  }
  return "Call Mock. ";
}

// The plug-in class of a service's table on the platform (empty: none there).
template <class Table>
constexpr const char* PluginClass(Platform platform) {
  return platform == Platform::Android   ? Table::ANDROID_CLASS
         : platform == Platform::Desktop ? Table::DESKTOP_CLASS
                                         : "";
}

// Whether a service has a bridge of its own on the platform: on the Apple platforms, whose
// plug-ins deliver their messages through an entry point of the bridge, and wherever it has a
// plug-in class. Elsewhere it has the mock.
template <class Table>
constexpr bool Serves(Platform platform) {
  return platform == Platform::IOS || platform == Platform::Mac || *PluginClass<Table>(platform) != '\0';
}

}  // namespace NativeBridges
