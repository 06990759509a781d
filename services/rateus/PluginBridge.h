#pragma once
// The review bridge, as a platform has it: each operation calls the review plug-in's static
// method where the platform has the plug-in and writes its diagnostic line when the review
// service's debug flag was on as the bridge was made; its messages come back through the
// callback handed over by Activate. Without the plug-in the review is never ready, and the
// macOS and mock lines go to the platform's log instead of the service's.

#include "services/bridge/Channel.h"
#include "services/rateus/INativeBridge.h"

namespace ReviewsManager {

class PluginBridge : public INativeBridge {
 public:
  static constexpr const char* ACTIVATE = NativeBridges::ACTIVATE;
  static constexpr const char* SHOW_REVIEW = "showReview";
  static constexpr const char* IS_REVIEW_READY_TO_SHOW = "isReviewReadyToShow";

  using Platform = NativeBridges::Platform;
  static constexpr const char* ANDROID_CLASS = "com.lumo.reviewsmanager.ReviewsManager";
  static constexpr const char* DESKTOP_CLASS = "terrella.desktop.Reviews";
  static const engine::TaggedLogger& Logger();
  static void Receive(Platform from, const std::string& messageName, const std::string& messageData);

  void Activate(const std::string& objectName, const std::string& handlerName) override;
  void ShowReview() override;
  bool IsReviewReadyToShow() override;

 protected:
  explicit PluginBridge(Platform platform);

 private:
  NativeBridges::Channel channel_;
};

}  // namespace ReviewsManager
