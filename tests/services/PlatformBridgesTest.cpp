/*
 * Checks the debug lines of the platform bridges for reachability, analytics and reviews, by
 * running a table of calls and comparing the newest log entry with the expected text. The review
 * bridges take their debug mode from RateUs when they are made, so that flag is set before any
 * call runs, while the other bridges are switched on one by one.
 */
#include <functional>

#include "services/analytics/NativeBridge.h"
#include "services/rateus/NativeBridge.h"
#include "services/rateus/RateUs.h"
#include "services/reachability/NativeBridge.h"
#include "tests/harness/EngineTest.h"

using namespace engine;
using NativeBridges::Platform;
using NativeBridges::PlatformBridge;

namespace {

class PlatformBridgesTest : public testing_support::EngineTest {};

// The lines in which one platform's bridge differs from another's, each written in debug mode.
TEST_F(PlatformBridgesTest, EachPlatformWritesItsOwnLines) {
  ReviewsManager::RateUs::S().DebugMode = true;  // the review bridges copy it when made
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] {
         PlatformBridge<LumoNetworkReachability::PluginBridge, Platform::IOS> bridge;
         bridge.SetDebugMode(true);
         bridge.CheckInternetAccess();
       },
       "[<color=green><b>LumoNetworkReachability</b></color>]: Call iOS. Internet access check: "},
      {[] {
         // Android's line ends without the colon and space that the iOS line has.
         LumoNetworkReachability::AndroidBridge bridge;
         bridge.SetDebugMode(true);
         bridge.CheckInternetAccess();
       },
       "[<color=green><b>LumoNetworkReachability</b></color>]: Call Android. Internet access check"},
      {[] {
         // The analytics bridge writes the platform as macOS, the review bridge as Mac.
         PlatformBridge<AnalyticsManager::PluginBridge, Platform::Mac> bridge;
         bridge.SetDebugMode(true);
         bridge.SetCustomData({{"k", "v"}});
       },
       "[<color=green><b>AnalyticsManager</b></color>]: Call macOS. Set Custom Data Data: {\"k\":\"v\"}"},
      {[] { PlatformBridge<ReviewsManager::PluginBridge, Platform::Mac>().ShowReview(); },
       "Call Mac. Review window shown"},
      {[] { PlatformBridge<ReviewsManager::PluginBridge, Platform::IOS>().ShowReview(); },
       "Reviews Manager: Call iOS. Review window shown"},
      {[] { PlatformBridge<ReviewsManager::PluginBridge, Platform::IOS>::OnMessage("reviewsError", "none"); },
       "Reviews Manager: Reviews Manager. MessageName: reviewsError; MessageData: none"},
  };
  for (const auto& [call, line] : cases) {
    call();
    // Stops the test here, because back() on an empty log would be undefined.
    ASSERT_FALSE(Logs().Entries().empty()) << line;
    // The whole text is compared, so prefixes and trailing spaces count.
    EXPECT_EQ(Logs().Entries().back().text, line);
  }
}

}  // namespace
