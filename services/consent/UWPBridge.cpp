#include "services/consent/UWPBridge.h"

#include "services/consent/Policy.h"

namespace GDPRController {

void UWPBridge::Line(const std::string& text) const {
  if (debugMode_) Policy::S().logger.Info("Call UWP. " + text);
}

void UWPBridge::Activate(const std::string& objectName, const std::string& handlerName) {
  Line("Activate: " + objectName + "; Handler Method Name: " + handlerName);
}

std::string UWPBridge::GetPrivacyUrl() {
  Line("Request for Privacy url: " + Policy::S().privacy_url);
  return Policy::S().privacy_url;
}

std::string UWPBridge::GetEulaUrl() {
  Line("Request for Eula url: " + Policy::S().eula_url);
  return Policy::S().eula_url;
}

std::string UWPBridge::GetTosUrl() {
  Line("Request for Tos url: " + Policy::S().tos_url);
  return Policy::S().tos_url;
}

}  // namespace GDPRController
