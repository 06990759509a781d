#include "services/rateus/DesktopReviewPlugin.h"

#include "config/DeploymentSettings.h"
#include "services/rateus/PluginBridge.h"
#include "services/rateus/RateUsWindow.h"

namespace ReviewsManager {

void DesktopReviewPlugin::Call(const std::string& method, const std::vector<engine::NativeValue>& arguments) {
  if (method == PluginBridge::ACTIVATE && !arguments.empty()) {
    if (const auto* callback = std::get_if<std::shared_ptr<engine::NativeCallback>>(&arguments[0]))
      callback_ = *callback;
  } else if (method == PluginBridge::SHOW_REVIEW) {
    ShowReview();
  }
}

bool DesktopReviewPlugin::CallBool(const std::string& method, const std::vector<engine::NativeValue>&) {
  return method == PluginBridge::IS_REVIEW_READY_TO_SHOW && !DeploymentSettings::Get().reviewUrl.empty();
}

void DesktopReviewPlugin::Send(const std::string& messageName) {
  if (callback_) callback_->OnMessage(messageName, "");
}

void DesktopReviewPlugin::ShowReview() {
  RateUsWindow* window = RateUsWindow::Current();
  if (!window || DeploymentSettings::Get().reviewUrl.empty()) {
    Send("reviewsError");
    return;
  }
  closed_ = window->onClosed.Connect([this] {
    closed_.Reset();
    Send("reviewsDidDisappear");
  });
  Send("reviewsWillAppear");
  window->Open(DeploymentSettings::Get().reviewUrl);
}

}  // namespace ReviewsManager
