#include "services/consent/MockBridge.h"

#include "services/consent/Policy.h"

namespace GDPRController {

void DiagnosticBridge::Line(const std::string& text) const {
  if (debugMode_) Policy::S().logger.Info(prefix_ + text);
}

void DiagnosticBridge::Activate(const std::string& objectName, const std::string& handlerName) {
  Line("Activate: " + objectName + "; Handler Method Name: " + handlerName);
}

void iOSBridge::OnMessage(const std::string& messageName, const std::string& messageData) {
  Policy::onPolicyHandler(messageName, messageData);
}

void MacBridge::OnMessage(const std::string& messageName, const std::string& messageData) {
  Policy::onPolicyHandler(messageName, messageData);
}

}  // namespace GDPRController
