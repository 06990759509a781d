#include "services/reachability/PluginBridge.h"

#include "services/reachability/Internet.h"

namespace LumoNetworkReachability {

PluginBridge::PluginBridge(Platform platform)
    : channel_(platform, &Logger, NativeBridges::Prefix(platform),
               NativeBridges::PluginClass<PluginBridge>(platform)) {}

const engine::TaggedLogger& PluginBridge::Logger() { return Internet::S().logger; }

void PluginBridge::Receive(Platform, const std::string& messageName, const std::string& messageData) {
  Internet::onLumoNetworkReachabilityHandler(messageName, messageData);
}

void PluginBridge::Activate(const std::string& objectName, const std::string& handlerName) {
  channel_.Activate(objectName, handlerName, &Receive);
}

void PluginBridge::CheckInternetAccess() {
  // NOTE: the Apple platforms write the line of a check with an empty address.
  const bool apple = channel_.ForPlatform() == Platform::IOS || channel_.ForPlatform() == Platform::Mac;
  channel_.Call(CHECK_INTERNET_ACCESS, {}, apple ? "Internet access check: " : "Internet access check");
}

void PluginBridge::CheckInternetAccess(const std::string& url) {
  channel_.Call(CHECK_INTERNET_ACCESS, {url}, "Internet access check: " + url);
}

void PluginBridge::StartInternetChecking(const std::string& url, std::int32_t timeInterval) {
  channel_.Call(START_INTERNET_CHECKING, {url, timeInterval},
                "Start periodic checking Internet access using a specific link: " + url +
                    " at intervals: " + std::to_string(timeInterval));
}

void PluginBridge::StopInternetChecking() {
  channel_.Call(STOP_INTERNET_CHECKING, {}, "Stop periodically checking Internet access");
}

}  // namespace LumoNetworkReachability
