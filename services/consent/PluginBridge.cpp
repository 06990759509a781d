#include "services/consent/PluginBridge.h"

#include "services/consent/Policy.h"

namespace GDPRController {

PluginBridge::PluginBridge(Platform platform)
    : channel_(platform, &Logger, NativeBridges::Prefix(platform),
               NativeBridges::PluginClass<PluginBridge>(platform)) {}

const engine::TaggedLogger& PluginBridge::Logger() { return Policy::S().logger; }

void PluginBridge::Receive(Platform, const std::string& messageName, const std::string& messageData) {
  Policy::onPolicyHandler(messageName, messageData);
}

void PluginBridge::Activate(const std::string& objectName, const std::string& handlerName) {
  channel_.Activate(objectName, handlerName, &Receive);
}

void PluginBridge::ShowPolicyContent() { channel_.Call(SHOW_POLICY_CONTENT, {}, "Policy window shown"); }
void PluginBridge::ShowRegisterPolicyContent() {
  channel_.Call(SHOW_REGISTER_POLICY_CONTENT, {}, "Policy window shown for register");
}
void PluginBridge::AcceptBasePolicy() { channel_.Call(ACCEPT_BASE_POLICY, {}, "Base policy accepted"); }
void PluginBridge::AcceptRegisterPolicy() { channel_.Call(ACCEPT_REGISTER_POLICY, {}, "Register policy accepted"); }
std::string PluginBridge::GetPrivacyUrl() { return channel_.CallText(GET_PRIVACY_URL, "Request for privacy url: "); }
std::string PluginBridge::GetEulaUrl() { return channel_.CallText(GET_EULA_URL, "Request for EULA url: "); }
std::string PluginBridge::GetTosUrl() { return channel_.CallText(GET_TOS_URL, "Request for TOS url: "); }
std::string PluginBridge::GetBaseText() { return channel_.CallText(GET_BASE_TEXT, "Request for base text: "); }
std::string PluginBridge::GetRegisterText() {
  return channel_.CallText(GET_REGISTER_TEXT, "Request for register text: ");
}
bool PluginBridge::IsPolicyReady() { return channel_.CallFlag(IS_POLICY_READY, "Policy window is ready to show: "); }
bool PluginBridge::IsBasePolicyAccepted() {
  return channel_.CallFlag(IS_BASE_POLICY_ACCEPTED, "Base policy is ready for display: ");
}
bool PluginBridge::IsRegisterPolicyAccepted() {
  return channel_.CallFlag(IS_REGISTER_POLICY_ACCEPTED, "Registrer policy is ready for display: ");
}
bool PluginBridge::IsBasePolicyRequired() {
  return channel_.CallFlag(IS_BASE_POLICY_REQUIRED, "Request to show base policy: ");
}
bool PluginBridge::IsRegisterPolicyRequired() {
  return channel_.CallFlag(IS_REGISTER_POLICY_REQUIRED, "Request to show policy for registration: ");
}

}  // namespace GDPRController
