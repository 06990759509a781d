#include "services/reachability/AndroidBridge.h"
#include "services/reachability/Internet.h"
#include "services/reachability/MockBridge.h"

namespace LumoNetworkReachability {

void iOSBridge::OnMessage(const std::string& messageName, const std::string& messageData) {
  Internet::onLumoNetworkReachabilityHandler(messageName, messageData);
}

void MacBridge::OnMessage(const std::string& messageName, const std::string& messageData) {
  Internet::onLumoNetworkReachabilityHandler(messageName, messageData);
}

void AndroidBridge::JavaMessageHandler::OnMessage(const std::string& messageName, const std::string& messageData) {
  Internet::onLumoNetworkReachabilityHandler(messageName, messageData);
}

void AndroidBridge::Call(const std::string& method, std::vector<engine::NativeValue> arguments,
                         const std::string& line) {
  if (debugMode_) Internet::S().logger.Info("Call Android. " + line);
  try {
    engine::NativePlugins::CallStatic(PLUGIN_CLASS, method, std::move(arguments));
  } catch (const std::exception& error) {
    Internet::S().logger.Exception(error);
  }
}

void AndroidBridge::Activate(const std::string& objectName, const std::string& handlerName) {
  Call(ACTIVATE, {std::make_shared<JavaMessageHandler>()},
       "Activate: " + objectName + "; Handler Method Name: " + handlerName);
}

void AndroidBridge::CheckInternetAccess() { Call(CHECK_INTERNET_ACCESS, {}, "Internet access check"); }

void AndroidBridge::CheckInternetAccess(const std::string& url) {
  Call(CHECK_INTERNET_ACCESS, {url}, "Internet access check: " + url);
}

void AndroidBridge::StartInternetChecking(const std::string& url, std::int32_t timeInterval) {
  Call(START_INTERNET_CHECKING, {url, timeInterval},
       "Start periodic checking Internet access using a specific link: " + url + " at intervals: " +
           std::to_string(timeInterval));
}

void AndroidBridge::StopInternetChecking() {
  Call(STOP_INTERNET_CHECKING, {}, "Stop periodically checking Internet access");
}

}  // namespace LumoNetworkReachability
