#pragma once
// The reachability bridge, as a platform has it: each operation calls the reachability plug-in's
// static method where the platform has the plug-in (Android) and writes its diagnostic line in
// debug mode; its messages come back through the callback handed over by Activate. The desktop
// has no such plug-in and uses the mock.

#include "services/bridge/Channel.h"
#include "services/reachability/INativeBridge.h"

namespace LumoNetworkReachability {

class PluginBridge : public INativeBridge {
 public:
  static constexpr const char* ACTIVATE = NativeBridges::ACTIVATE;
  static constexpr const char* CHECK_INTERNET_ACCESS = "checkInternetAccess";
  static constexpr const char* START_INTERNET_CHECKING = "startInternetChecking";
  static constexpr const char* STOP_INTERNET_CHECKING = "stopInternetChecking";

  using Platform = NativeBridges::Platform;
  static constexpr const char* ANDROID_CLASS = "com.lumo.networkreachability.NetworkReachability";
  static constexpr const char* DESKTOP_CLASS = "";
  static const engine::TaggedLogger& Logger();
  static void Receive(Platform from, const std::string& messageName, const std::string& messageData);

  bool DebugMode() const override { return channel_.debugMode; }
  void SetDebugMode(bool debugMode) override { channel_.debugMode = debugMode; }
  void Activate(const std::string& objectName, const std::string& handlerName) override;
  void CheckInternetAccess() override;
  void CheckInternetAccess(const std::string& url) override;
  void StartInternetChecking(const std::string& url, std::int32_t timeInterval) override;
  void StopInternetChecking() override;

 protected:
  explicit PluginBridge(Platform platform);

 private:
  NativeBridges::Channel channel_;
};

}  // namespace LumoNetworkReachability
