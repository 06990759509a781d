#include "services/rateus/PluginBridge.h"

#include "services/rateus/RateUs.h"

namespace ReviewsManager {

PluginBridge::PluginBridge(std::string prefix, std::string className)
    : prefix_(std::move(prefix)), className_(std::move(className)), debugMode_(RateUs::S().DebugMode) {}

void PluginBridge::JavaMessageHandler::OnMessage(const std::string& messageName, const std::string& messageData) {
  RateUs::onReviewsManagerHandler(messageName, messageData);
  if (RateUs::S().DebugMode)
    RateUs::S().logger.Info("ReviewsManager. MessageName: " + messageName + "; MessageData: " + messageData);
}

void PluginBridge::Line(const std::string& text) const {
  if (debugMode_) RateUs::S().logger.Info(prefix_ + text);
}

void PluginBridge::Activate(const std::string& objectName, const std::string& handlerName) {
  try {
    engine::NativePlugins::CallStatic(className_, ACTIVATE,
                                      {std::make_shared<JavaMessageHandler>(), engine::NativePlugins::CurrentActivity()});
  } catch (const std::exception& error) {
    RateUs::S().logger.Exception(error);
  }
  Line("Activate: " + objectName + "; Handler Method Name: " + handlerName);
}

void PluginBridge::ShowReview() {
  try {
    engine::NativePlugins::CallStatic(className_, SHOW_REVIEW);
  } catch (const std::exception& error) {
    RateUs::S().logger.Exception(error);
  }
  Line("Review window shown");
}

bool PluginBridge::IsReviewReadyToShow() {
  bool ready = false;
  try {
    ready = engine::NativePlugins::CallStaticBool(className_, IS_REVIEW_READY_TO_SHOW);
  } catch (const std::exception& error) {
    RateUs::S().logger.Exception(error);
  }
  Line(std::string("Review window is ready to show: ") + (ready ? "True" : "False"));
  return ready;
}

}  // namespace ReviewsManager
