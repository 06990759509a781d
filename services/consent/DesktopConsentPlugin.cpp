#include "services/consent/DesktopConsentPlugin.h"

#include <nlohmann/json.hpp>

#include "config/DeploymentSettings.h"
#include "engine/PrefStore.h"
#include "services/DesktopTexts.h"
#include "services/consent/ConsentWindow.h"
#include "services/consent/PluginBridge.h"

namespace GDPRController {

bool DesktopConsentPlugin::IsAccepted() { return engine::PrefStore::GetInt(ACCEPTED_KEY, 0) == 1; }

void DesktopConsentPlugin::Send(const std::string& messageName, const std::string& messageData) {
  if (callback_) callback_->OnMessage(messageName, messageData);
}

void DesktopConsentPlugin::Call(const std::string& method, const std::vector<engine::NativeValue>& arguments) {
  if (method == PluginBridge::ACTIVATE && !arguments.empty()) {
    if (const auto* callback = std::get_if<std::shared_ptr<engine::NativeCallback>>(&arguments[0])) {
      callback_ = *callback;
      Send("policyReady");
    }
  } else if (method == PluginBridge::SHOW_POLICY_CONTENT) {
    Show();
  } else if (method == PluginBridge::ACCEPT_BASE_POLICY) {
    Accept();
  } else if (method == PluginBridge::SHOW_REGISTER_POLICY_CONTENT || method == PluginBridge::ACCEPT_REGISTER_POLICY) {
    Send("policyError", "no registration policy on the desktop");
  }
}

bool DesktopConsentPlugin::CallBool(const std::string& method, const std::vector<engine::NativeValue>&) {
  if (method == PluginBridge::IS_POLICY_READY) return ConsentWindow::Current() != nullptr;
  if (method == PluginBridge::IS_BASE_POLICY_REQUIRED) return !IsAccepted();
  if (method == PluginBridge::IS_BASE_POLICY_ACCEPTED) return IsAccepted();
  return false;
}

std::string DesktopConsentPlugin::CallString(const std::string& method, const std::vector<engine::NativeValue>&) {
  const DeploymentSettings& settings = DeploymentSettings::Get();
  if (method == PluginBridge::GET_PRIVACY_URL) return settings.privacyUrl;
  if (method == PluginBridge::GET_TOS_URL) return settings.tosUrl;
  if (method == PluginBridge::GET_EULA_URL) return settings.eulaUrl;
  if (method == PluginBridge::GET_BASE_TEXT)
    return DesktopTexts::Text(DesktopTexts::Load(ConsentWindow::TEXTS_FOLDER, DesktopTexts::DeviceLanguageCode()),
                              "intro");
  return "";
}

void DesktopConsentPlugin::Show() {
  if (IsAccepted()) return;
  ConsentWindow* window = ConsentWindow::Current();
  if (!window) {
    Send("policyError", "no consent window in this run");
    return;
  }
  accepted_ = window->onAccept.Connect([this] { Accept(); });
  window->Open(DesktopTexts::DeviceLanguageCode());
  Send("policyShown");
}

void DesktopConsentPlugin::Accept() {
  if (ConsentWindow* window = ConsentWindow::Current()) window->Close();
  // NOTE: a second answer (a double press, a late call) stores and reports nothing more.
  if (IsAccepted()) return;
  engine::PrefStore::SetInt(ACCEPTED_KEY, 1);
  engine::PrefStore::Save();
  Send("policyAccepted", "base");
}

}  // namespace GDPRController
