#include "services/rateus/DesktopReviewPlugin.h"

#include "config/DeploymentSettings.h"
#include "services/consent/ConsentWindow.h"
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
  // NOTE: not while the consent window waits for an answer; the prompt's limits are tried again.
  const ConsentWindow* consent = ConsentWindow::Current();
  return method == PluginBridge::IS_REVIEW_READY_TO_SHOW && !DeploymentSettings::Get().reviewUrl.empty() &&
         !(consent && consent->IsOpen());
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
