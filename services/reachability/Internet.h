#pragma once
// The reachability service: starts the native reachability plug-in, asks it for checks and
// turns its messages into three events.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Log.h"

namespace LumoNetworkReachability {

class Internet : public engine::Component {
 public:
  static constexpr const char* DEFAULT_STORAGE_CONFIG = "default_storage_config";
  static constexpr const char* PROVIDER = "lumo_behaviour";
  static constexpr const char* CONFIG = "config";
  static constexpr const char* DEBUG_MODE = "debug_mode";
  static constexpr const char* MODULE_KEY = "LumoNetworkReachability";
  static constexpr const char* OBJECT_NAME = "LumoNetworkReachability";
  static constexpr const char* HANDLER_NAME = "onInternetHandler";

  struct State {
    engine::Ref<Internet> Instance;
    bool DebugMode = false;
    engine::TaggedLogger logger{"[<color=green><b>LumoNetworkReachability</b></color>]: "};
    std::string objectName;
    engine::Event<> ConnectionSucceeded;
    engine::Event<const std::string&> ConnectionNotEstablished;
    engine::Event<const std::string&> ConnectionStateChanged;
  };
  static State& S();

  static void CheckInternetAccess();
  static void CheckInternetAccess(const std::string& url);
  static void StartInternetChecking(const std::string& url, std::int32_t timeInterval);
  static void StopInternetChecking();
  // The plug-in's messages: "connectionSucceeded", "connectionNotEstablished", "connectionStateChanged".
  static void onLumoNetworkReachabilityHandler(const std::string& eventName, const std::string& messageData);

 protected:
  void OnCreate() override;

 private:
  static void EnableDebugMode();
};

}  // namespace LumoNetworkReachability
