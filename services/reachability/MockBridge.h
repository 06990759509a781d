#pragma once

#include "services/reachability/INativeBridge.h"

namespace LumoNetworkReachability {

// Without any native plug-in: diagnostic lines only ("Call Mock. …").
class MockBridge : public DiagnosticBridge {
 public:
  MockBridge() : DiagnosticBridge("Call Mock. ") {}
  void CheckInternetAccess() override { Line("Internet access check"); }
  using DiagnosticBridge::CheckInternetAccess;
};

// The Apple platforms' bridges: their plug-ins deliver messages through OnMessage.
class iOSBridge : public DiagnosticBridge {
 public:
  iOSBridge() : DiagnosticBridge("Call iOS. ") {}
  static void OnMessage(const std::string& messageName, const std::string& messageData);
};

class MacBridge : public DiagnosticBridge {
 public:
  MacBridge() : DiagnosticBridge("Call macOS. ") {}
  static void OnMessage(const std::string& messageName, const std::string& messageData);
};

}  // namespace LumoNetworkReachability
