#pragma once

#include <memory>

#include "engine/NativePlugins.h"
#include "services/reachability/INativeBridge.h"

namespace LumoNetworkReachability {

// Calls the Android reachability plug-in's static methods; its answers come back through a
// JavaMessageHandler.
class AndroidBridge : public INativeBridge {
 public:
  static constexpr const char* PLUGIN_CLASS = "com.lumo.networkreachability.NetworkReachability";
  static constexpr const char* ACTIVATE = "setDelegateHandler";
  static constexpr const char* CHECK_INTERNET_ACCESS = "checkInternetAccess";
  static constexpr const char* START_INTERNET_CHECKING = "startInternetChecking";
  static constexpr const char* STOP_INTERNET_CHECKING = "stopInternetChecking";

  class JavaMessageHandler : public engine::NativeCallback {
   public:
    void OnMessage(const std::string& messageName, const std::string& messageData) override;
  };

  bool DebugMode() const override { return debugMode_; }
  void SetDebugMode(bool debugMode) override { debugMode_ = debugMode; }
  void Activate(const std::string& objectName, const std::string& handlerName) override;
  void CheckInternetAccess() override;
  void CheckInternetAccess(const std::string& url) override;
  void StartInternetChecking(const std::string& url, std::int32_t timeInterval) override;
  void StopInternetChecking() override;

 private:
  void Call(const std::string& method, std::vector<engine::NativeValue> arguments, const std::string& line);
  bool debugMode_ = false;
};

}  // namespace LumoNetworkReachability
