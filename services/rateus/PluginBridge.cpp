#include "services/rateus/PluginBridge.h"

#include "services/rateus/RateUs.h"

namespace ReviewsManager {
namespace {

const engine::TaggedLogger& PlatformLog() {
  static const engine::TaggedLogger untagged{""};
  return untagged;
}

bool WritesToPlatformLog(NativeBridges::Platform platform) {
  return platform == NativeBridges::Platform::Mac || platform == NativeBridges::Platform::Mock;
}

}  // namespace

PluginBridge::PluginBridge(Platform platform)
    : channel_(platform, WritesToPlatformLog(platform) ? &PlatformLog : &Logger,
               platform == Platform::Mac ? "Call Mac. " : NativeBridges::Prefix(platform),
               NativeBridges::PluginClass<PluginBridge>(platform)) {
  channel_.debugMode = RateUs::S().DebugMode;
}

const engine::TaggedLogger& PluginBridge::Logger() { return RateUs::S().logger; }

void PluginBridge::Receive(Platform from, const std::string& messageName, const std::string& messageData) {
  RateUs::onReviewsManagerHandler(messageName, messageData);
  if (from == Platform::Mac || !RateUs::S().DebugMode) return;
  RateUs::S().logger.Info((from == Platform::IOS ? "Reviews Manager. MessageName: " : "ReviewsManager. MessageName: ") +
                          messageName + "; MessageData: " + messageData);
}

void PluginBridge::Activate(const std::string& objectName, const std::string& handlerName) {
  channel_.Activate(objectName, handlerName, &Receive, true);
}

void PluginBridge::ShowReview() { channel_.Call(SHOW_REVIEW, {}, "Review window shown"); }

bool PluginBridge::IsReviewReadyToShow() {
  return channel_.CallFlag(IS_REVIEW_READY_TO_SHOW, "Review window is ready to show: ");
}

}  // namespace ReviewsManager
