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

}  // namespace NativeBridges
