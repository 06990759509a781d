#include "services/rateus/MockBridge.h"

#include "engine/Log.h"
#include "services/rateus/RateUs.h"

namespace ReviewsManager {

DiagnosticBridge::DiagnosticBridge(std::string prefix, bool platformLog)
    : prefix_(std::move(prefix)), platformLog_(platformLog), debugMode_(RateUs::S().DebugMode) {}

void DiagnosticBridge::Line(const std::string& text) const {
  if (!debugMode_) return;
  if (platformLog_)
    engine::Log::Info(prefix_ + text);
  else
    RateUs::S().logger.Info(prefix_ + text);
}

void DiagnosticBridge::Activate(const std::string& objectName, const std::string& handlerName) {
  Line("Activate: " + objectName + "; Handler Method Name: " + handlerName);
}

void DiagnosticBridge::ShowReview() { Line("Review window shown"); }

bool DiagnosticBridge::IsReviewReadyToShow() {
  Line("Review window is ready to show: False");
  return false;
}

void iOSBridge::OnMessage(const std::string& messageName, const std::string& messageData) {
  RateUs::onReviewsManagerHandler(messageName, messageData);
  if (RateUs::S().DebugMode)
    RateUs::S().logger.Info("Reviews Manager. MessageName: " + messageName + "; MessageData: " + messageData);
}

void MacBridge::OnMessage(const std::string& messageName, const std::string& messageData) {
  RateUs::onReviewsManagerHandler(messageName, messageData);
}

}  // namespace ReviewsManager
