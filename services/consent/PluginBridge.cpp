#include "services/consent/PluginBridge.h"

#include "services/consent/Policy.h"

namespace GDPRController {

void PluginBridge::JavaMessageHandler::OnMessage(const std::string& messageName, const std::string& messageData) {
  Policy::onPolicyHandler(messageName, messageData);
}

void PluginBridge::Line(const std::string& text) const {
  if (debugMode_) Policy::S().logger.Info(prefix_ + text);
}

void PluginBridge::Call(const char* method, const std::string& line) {
  try {
    engine::NativePlugins::CallStatic(className_, method);
  } catch (const std::exception& error) {
    Policy::S().logger.Exception(error);
  }
  Line(line);
}

std::string PluginBridge::Text(const char* method, const std::string& line) {
  std::string result;
  try {
    result = engine::NativePlugins::CallStaticString(className_, method);
  } catch (const std::exception& error) {
    Policy::S().logger.Exception(error);
  }
  Line(line + result);
  return result;
}

bool PluginBridge::Flag(const char* method, const std::string& line) {
  bool result = false;
  try {
    result = engine::NativePlugins::CallStaticBool(className_, method);
  } catch (const std::exception& error) {
    Policy::S().logger.Exception(error);
  }
  Line(line + (result ? "True" : "False"));
  return result;
}

void PluginBridge::Activate(const std::string& objectName, const std::string& handlerName) {
  try {
    engine::NativePlugins::CallStatic(className_, ACTIVATE, {std::make_shared<JavaMessageHandler>()});
  } catch (const std::exception& error) {
    Policy::S().logger.Exception(error);
  }
  Line("Activate: " + objectName + "; Handler Method Name: " + handlerName);
}

void PluginBridge::ShowPolicyContent() { Call(SHOW_POLICY_CONTENT, "Policy window shown"); }
void PluginBridge::ShowRegisterPolicyContent() {
  Call(SHOW_REGISTER_POLICY_CONTENT, "Policy window shown for register");
}
void PluginBridge::AcceptBasePolicy() { Call(ACCEPT_BASE_POLICY, "Base policy accepted"); }
void PluginBridge::AcceptRegisterPolicy() { Call(ACCEPT_REGISTER_POLICY, "Register policy accepted"); }
std::string PluginBridge::GetPrivacyUrl() { return Text(GET_PRIVACY_URL, "Request for privacy url: "); }
std::string PluginBridge::GetEulaUrl() { return Text(GET_EULA_URL, "Request for EULA url: "); }
std::string PluginBridge::GetTosUrl() { return Text(GET_TOS_URL, "Request for TOS url: "); }
std::string PluginBridge::GetBaseText() { return Text(GET_BASE_TEXT, "Request for base text: "); }
std::string PluginBridge::GetRegisterText() { return Text(GET_REGISTER_TEXT, "Request for register text: "); }
bool PluginBridge::IsPolicyReady() { return Flag(IS_POLICY_READY, "Policy window is ready to show: "); }
bool PluginBridge::IsBasePolicyAccepted() {
  return Flag(IS_BASE_POLICY_ACCEPTED, "Base policy is ready for display: ");
}
bool PluginBridge::IsRegisterPolicyAccepted() {
  return Flag(IS_REGISTER_POLICY_ACCEPTED, "Registrer policy is ready for display: ");
}
bool PluginBridge::IsBasePolicyRequired() {
  return Flag(IS_BASE_POLICY_REQUIRED, "Request to show base policy: ");
}
bool PluginBridge::IsRegisterPolicyRequired() {
  return Flag(IS_REGISTER_POLICY_REQUIRED, "Request to show policy for registration: ");
}

}  // namespace GDPRController
