#pragma once

#include "services/consent/INativeBridge.h"

namespace GDPRController {

// The Windows store platform: only the three addresses, from the policy-links request.
class UWPBridge : public INativeBridge {
 public:
  bool DebugMode() const override { return debugMode_; }
  void SetDebugMode(bool debugMode) override { debugMode_ = debugMode; }
  void Activate(const std::string& objectName, const std::string& handlerName) override;
  void ShowPolicyContent() override { NotSupported(); }
  void ShowRegisterPolicyContent() override { NotSupported(); }
  void AcceptBasePolicy() override { NotSupported(); }
  void AcceptRegisterPolicy() override { NotSupported(); }
  std::string GetPrivacyUrl() override;
  std::string GetEulaUrl() override;
  std::string GetTosUrl() override;
  std::string GetBaseText() override { return NotSupported(), ""; }
  std::string GetRegisterText() override { return NotSupported(), ""; }
  bool IsPolicyReady() override { return NotSupported(), false; }
  bool IsBasePolicyRequired() override { return NotSupported(), false; }
  bool IsRegisterPolicyRequired() override { return NotSupported(), false; }
  bool IsBasePolicyAccepted() override { return NotSupported(), false; }
  bool IsRegisterPolicyAccepted() override { return NotSupported(), false; }

 private:
  void Line(const std::string& text) const;
  void NotSupported() const { Line("Not Supported"); }
  bool debugMode_ = false;
};

}  // namespace GDPRController
