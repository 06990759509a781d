#pragma once

#include <string>

#include "engine/NativePlugins.h"
#include "services/consent/INativeBridge.h"

namespace GDPRController {

// Calls the consent plug-in class's static methods (all without arguments) through the host's
// plug-in interface; its answers come back through a JavaMessageHandler. A failed call gives
// the empty text or false.
class PluginBridge : public INativeBridge {
 public:
  static constexpr const char* ACTIVATE = "setDelegateHandler";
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

  class JavaMessageHandler : public engine::NativeCallback {
   public:
    void OnMessage(const std::string& messageName, const std::string& messageData) override;
  };

  bool DebugMode() const override { return debugMode_; }
  void SetDebugMode(bool debugMode) override { debugMode_ = debugMode; }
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
  PluginBridge(std::string prefix, std::string className)
      : prefix_(std::move(prefix)), className_(std::move(className)) {}

 private:
  void Call(const char* method, const std::string& line);
  std::string Text(const char* method, const std::string& line);
  bool Flag(const char* method, const std::string& line);
  void Line(const std::string& text) const;

  std::string prefix_;
  std::string className_;
  bool debugMode_ = false;
};

// The Android consent plug-in.
class AndroidBridge : public PluginBridge {
 public:
  static constexpr const char* PLUGIN_CLASS = "com.lumo.gdpr.GDPRController";
  AndroidBridge() : PluginBridge("Call Android. ", PLUGIN_CLASS) {}
};

// The desktop's own consent window.
class DesktopBridge : public PluginBridge {
 public:
  static constexpr const char* PLUGIN_CLASS = "terrella.desktop.Consent";
  DesktopBridge() : PluginBridge("Call Desktop. ", PLUGIN_CLASS) {}
};

}  // namespace GDPRController
