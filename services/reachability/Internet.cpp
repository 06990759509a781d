#include "services/reachability/Internet.h"

#include "config/DebugFlags.h"
#include "config/GCCconfigsHandler.h"
#include "engine/PerRun.h"
#include "engine/PrefStore.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "services/reachability/NativeBridge.h"

namespace LumoNetworkReachability {

Internet::State& Internet::S() { return engine::PerRun<State>(); }

void Internet::OnCreate() {
  State& s = S();
  if (s.Instance) {
    engine::Destroy(Owner());
    return;
  }
  GCCconfigsHandler::isInitPlugin(&Internet::EnableDebugMode);
  s.Instance = this;
  engine::DontDestroyOnLoad(Owner());
  Owner().SetName(OBJECT_NAME);
  s.objectName = OBJECT_NAME;
  NativeBridge::Bridge().Activate(s.objectName, HANDLER_NAME);
}

void Internet::EnableDebugMode() {
  State& s = S();
  if (engine::PrefStore::HasKey(DEFAULT_STORAGE_CONFIG))
    s.DebugMode = DebugFlags::Read(GCCconfigsHandler::jsonNode(), MODULE_KEY);
  NativeBridge::SetDebugMode(s.DebugMode);
}

void Internet::CheckInternetAccess() { NativeBridge::Bridge().CheckInternetAccess(); }
void Internet::CheckInternetAccess(const std::string& url) { NativeBridge::Bridge().CheckInternetAccess(url); }
void Internet::StartInternetChecking(const std::string& url, std::int32_t timeInterval) {
  NativeBridge::Bridge().StartInternetChecking(url, timeInterval);
}
void Internet::StopInternetChecking() { NativeBridge::Bridge().StopInternetChecking(); }

void Internet::onLumoNetworkReachabilityHandler(const std::string& eventName, const std::string& messageData) {
  State& s = S();
  if (eventName == "connectionSucceeded") {
    if (s.DebugMode) s.logger.Info("Ready to connect event successfully processed");
    s.ConnectionSucceeded.Raise();
  } else if (eventName == "connectionNotEstablished") {
    if (s.DebugMode) s.logger.Info("Not ready to connect event successfully processed: " + messageData);
    s.ConnectionNotEstablished.Raise(messageData);
  } else if (eventName == "connectionStateChanged") {
    if (s.DebugMode) s.logger.Info("The state of the Internet connection has changed to: " + messageData);
    s.ConnectionStateChanged.Raise(messageData);
  }
}

}  // namespace LumoNetworkReachability
