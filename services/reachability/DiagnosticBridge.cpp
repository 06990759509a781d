#include "services/reachability/INativeBridge.h"

#include "services/reachability/Internet.h"

namespace LumoNetworkReachability {

void DiagnosticBridge::Line(const std::string& text) const {
  if (debugMode_) Internet::S().logger.Info(prefix_ + text);
}

void DiagnosticBridge::Activate(const std::string& objectName, const std::string& handlerName) {
  Line("Activate: " + objectName + "; Handler Method Name: " + handlerName);
}

void DiagnosticBridge::CheckInternetAccess() { CheckInternetAccess(""); }

void DiagnosticBridge::CheckInternetAccess(const std::string& url) { Line("Internet access check: " + url); }

void DiagnosticBridge::StartInternetChecking(const std::string& url, std::int32_t timeInterval) {
  Line("Start periodic checking Internet access using a specific link: " + url + " at intervals: " +
       std::to_string(timeInterval));
}

void DiagnosticBridge::StopInternetChecking() { Line("Stop periodically checking Internet access"); }

}  // namespace LumoNetworkReachability
