#pragma once
// The Windows store's consent bridge: only the three addresses, from the policy-links request;
// every other operation is not supported there.

#include "services/bridge/Channel.h"
#include "services/consent/PluginBridge.h"
#include "services/consent/Policy.h"

namespace GDPRController {

class UWPBridge : public INativeBridge {
 public:
  bool DebugMode() const override { return channel_.debugMode; }
  void SetDebugMode(bool debugMode) override { channel_.debugMode = debugMode; }
  void Activate(const std::string& objectName, const std::string& handlerName) override {
    channel_.Activate(objectName, handlerName, &PluginBridge::Receive);
  }
  void ShowPolicyContent() override { NotSupported(); }
  void ShowRegisterPolicyContent() override { NotSupported(); }
  void AcceptBasePolicy() override { NotSupported(); }
  void AcceptRegisterPolicy() override { NotSupported(); }
  std::string GetPrivacyUrl() override { return Address("Privacy", Policy::S().privacy_url); }
  std::string GetEulaUrl() override { return Address("Eula", Policy::S().eula_url); }
  std::string GetTosUrl() override { return Address("Tos", Policy::S().tos_url); }
  std::string GetBaseText() override { return NotSupported(), ""; }
  std::string GetRegisterText() override { return NotSupported(), ""; }
  bool IsPolicyReady() override { return NotSupported(), false; }
  bool IsBasePolicyRequired() override { return NotSupported(), false; }
  bool IsRegisterPolicyRequired() override { return NotSupported(), false; }
  bool IsBasePolicyAccepted() override { return NotSupported(), false; }
  bool IsRegisterPolicyAccepted() override { return NotSupported(), false; }

 private:
  void NotSupported() const { channel_.Line("Not Supported"); }
  std::string Address(const char* name, const std::string& address) const {
    channel_.Line(std::string("Request for ") + name + " url: " + address);
    return address;
  }
  NativeBridges::Channel channel_{NativeBridges::Platform::UWP, &PluginBridge::Logger,
                                  NativeBridges::Prefix(NativeBridges::Platform::UWP), ""};
};

}  // namespace GDPRController
