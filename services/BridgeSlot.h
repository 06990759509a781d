#pragma once
// The one native bridge of a service for a run: made for the platform the program was built for
// on first use, or the one a test puts in.

#include <memory>

#include "engine/PerRun.h"

namespace NativeBridges {

enum class Platform { Android, IOS, Mac, UWP, Desktop, Other };

#if defined(__ANDROID__)
constexpr Platform CURRENT = Platform::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
constexpr Platform CURRENT = Platform::IOS;
#elif defined(__APPLE__)
constexpr Platform CURRENT = Platform::Mac;
#elif defined(WINAPI_FAMILY) && defined(WINAPI_FAMILY_APP) && WINAPI_FAMILY == WINAPI_FAMILY_APP
constexpr Platform CURRENT = Platform::UWP;
#elif defined(__linux__)
constexpr Platform CURRENT = Platform::Desktop;
#else
constexpr Platform CURRENT = Platform::Other;
#endif

// A service without a bridge of its own for a platform names its Mock bridge there.
template <class Interface, class Android, class IOS, class Mac, class Desktop, class Mock, class UWP = Mock>
class Slot {
 public:
  static Interface& Get() {
    auto& holder = engine::PerRun<Holder>();
    if (!holder.bridge) holder.bridge = ForThisPlatform();
    return *holder.bridge;
  }
  static void Use(std::unique_ptr<Interface> bridge) { engine::PerRun<Holder>().bridge = std::move(bridge); }

 private:
  struct Holder {
    std::unique_ptr<Interface> bridge;
  };
  static std::unique_ptr<Interface> ForThisPlatform() {
    if constexpr (CURRENT == Platform::Android) return std::make_unique<Android>();
    else if constexpr (CURRENT == Platform::IOS) return std::make_unique<IOS>();
    else if constexpr (CURRENT == Platform::Mac) return std::make_unique<Mac>();
    else if constexpr (CURRENT == Platform::UWP) return std::make_unique<UWP>();
    else if constexpr (CURRENT == Platform::Desktop) return std::make_unique<Desktop>();
    else return std::make_unique<Mock>();
  }
};

}  // namespace NativeBridges
