#pragma once

#include "services/consent/INativeBridge.h"

namespace GDPRController {

// The bridges without a plug-in to call on this build (Apple platforms, the mock): each
// operation writes its diagnostic line when debug mode is on; texts are empty, flags false.
class DiagnosticBridge : public INativeBridge {
 public:
  bool DebugMode() const override { return debugMode_; }
  void SetDebugMode(bool debugMode) override { debugMode_ = debugMode; }
  void Activate(const std::string& objectName, const std::string& handlerName) override;
  void ShowPolicyContent() override { Line("Policy window shown"); }
  void ShowRegisterPolicyContent() override { Line("Policy window shown for register"); }
  void AcceptBasePolicy() override { Line("Base policy accepted"); }
  void AcceptRegisterPolicy() override { Line("Register policy accepted"); }
  std::string GetPrivacyUrl() override { return Empty("Request for privacy url: "); }
  std::string GetEulaUrl() override { return Empty("Request for EULA url: "); }
  std::string GetTosUrl() override { return Empty("Request for TOS url: "); }
  std::string GetBaseText() override { return Empty("Request for base text: "); }
  std::string GetRegisterText() override { return Empty("Request for register text: "); }
  bool IsPolicyReady() override { return False("Policy window is ready to show: "); }
  bool IsBasePolicyRequired() override { return False("Request to show base policy: "); }
  bool IsRegisterPolicyRequired() override { return False("Request to show policy for registration: "); }
  bool IsBasePolicyAccepted() override { return False("Base policy is ready for display: "); }
  bool IsRegisterPolicyAccepted() override { return False("Registrer policy is ready for display: "); }

 protected:
  explicit DiagnosticBridge(std::string prefix) : prefix_(std::move(prefix)) {}
  void Line(const std::string& text) const;

 private:
  std::string Empty(const std::string& line) const {
    Line(line);
    return "";
  }
  bool False(const std::string& line) const {
    Line(line + "False");
    return false;
  }
  std::string prefix_;
  bool debugMode_ = false;
};

class MockBridge : public DiagnosticBridge {
 public:
  MockBridge() : DiagnosticBridge("Call Mock. ") {}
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

}  // namespace GDPRController
