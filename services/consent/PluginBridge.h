#pragma once
// The consent bridge, as a platform has it: each operation calls the consent plug-in's static
// method of the same name (all without arguments) where the platform has the plug-in, and writes
// its diagnostic line in debug mode; its messages come back through the callback handed over by
// Activate. A failed call, or none, gives the empty text or false.

#include "services/consent/INativeBridge.h"
#include "services/bridge/Channel.h"

namespace GDPRController {

class PluginBridge : public INativeBridge {
 public:
  static constexpr const char* ACTIVATE = NativeBridges::ACTIVATE;
  static constexpr const char* SHOW_POLICY_CONTENT = "showPolicyContent";
  static constexpr const char* SHOW_REGISTER_POLICY_CONTENT = "showRegisterPolicyContent";
  static constexpr const char* ACCEPT_BASE_POLICY = "acceptBasePolicy";
  static constexpr const char* ACCEPT_REGISTER_POLICY = "acceptRegisterPolicy";
  static constexpr const char* GET_PRIVACY_URL = "getPrivacyUrl";
  static constexpr const char* GET_EULA_URL = "getEulaUrl";
  static constexpr const char* GET_TOS_URL = "getTosUrl";
  static constexpr const char* GET_BASE_TEXT = "getBaseText";
  static constexpr const char* GET_REGISTER_TEXT = "getRegisterText";
  static constexpr const char* IS_POLICY_READY = "isPolicyReady";
  static constexpr const char* IS_BASE_POLICY_REQUIRED = "isBasePolicyRequired";
  static constexpr const char* IS_REGISTER_POLICY_REQUIRED = "isRegisterPolicyRequired";
  static constexpr const char* IS_BASE_POLICY_ACCEPTED = "isBasePolicyAccepted";
  static constexpr const char* IS_REGISTER_POLICY_ACCEPTED = "isRegisterPolicyAccepted";

  using Platform = NativeBridges::Platform;
  static constexpr const char* ANDROID_CLASS = "com.lumo.gdpr.GDPRController";
  static constexpr const char* DESKTOP_CLASS = "terrella.desktop.Consent";
  static const engine::TaggedLogger& Logger();
  static void Receive(Platform from, const std::string& messageName, const std::string& messageData);

  bool DebugMode() const override { return channel_.debugMode; }
  void SetDebugMode(bool debugMode) override { channel_.debugMode = debugMode; }
  void Activate(const std::string& objectName, const std::string& handlerName) override;
  void ShowPolicyContent() override;
  void ShowRegisterPolicyContent() override;
  void AcceptBasePolicy() override;
  void AcceptRegisterPolicy() override;
  std::string GetPrivacyUrl() override;
  std::string GetEulaUrl() override;
  std::string GetTosUrl() override;
  std::string GetBaseText() override;
  std::string GetRegisterText() override;
  bool IsPolicyReady() override;
  bool IsBasePolicyRequired() override;
  bool IsRegisterPolicyRequired() override;
  bool IsBasePolicyAccepted() override;
  bool IsRegisterPolicyAccepted() override;

 protected:
  explicit PluginBridge(Platform platform);

 private:
  NativeBridges::Channel channel_;
};

}  // namespace GDPRController
