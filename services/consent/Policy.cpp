#include "services/consent/Policy.h"

#include <nlohmann/json.hpp>

#include "config/DebugFlags.h"
#include "config/GCCconfigsHandler.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/OutsideText.h"
#include "engine/PerRun.h"
#include "engine/PrefStore.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "services/consent/NativeBridge.h"

namespace GDPRController {
namespace {

constexpr double REQUEST_TIMEOUT = 10;  // seconds
constexpr std::size_t MAX_URL_CHARACTERS = 2000;

INativeBridge& Bridge() { return NativeBridge::Bridge(); }

std::string Member(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? engine::OutsideText::Clean(found->get_ref<const std::string&>(), MAX_URL_CHARACTERS) : "";
}

}  // namespace

Policy::State& Policy::S() { return engine::PerRun<State>(); }

void Policy::OnCreate() {
  State& s = S();
  if (s.Instance) {
    engine::Destroy(Owner());
    return;
  }
  GCCconfigsHandler::isInitPlugin(&Policy::EnableDebugMode);
  s.Instance = this;
  engine::DontDestroyOnLoad(Owner());
  Owner().SetName(OBJECT_NAME);
  s.objectName = OBJECT_NAME;
  Bridge().Activate(s.objectName, HANDLER_NAME);
}

void Policy::EnableDebugMode() {
  State& s = S();
  if (engine::PrefStore::HasKey(DEFAULT_STORAGE_CONFIG))
    s.DebugMode = DebugFlags::Read(GCCconfigsHandler::jsonNode(), GDPRCONTROLLER);
  NativeBridge::SetDebugMode(s.DebugMode);
}

void Policy::ShowPolicyContent() { Bridge().ShowPolicyContent(); }
void Policy::ShowRegisterPolicyContent() { Bridge().ShowRegisterPolicyContent(); }
void Policy::AcceptBasePolicy() { Bridge().AcceptBasePolicy(); }
void Policy::AcceptRegisterPolicy() { Bridge().AcceptRegisterPolicy(); }
std::string Policy::GetPrivacyUrl() { return Bridge().GetPrivacyUrl(); }
std::string Policy::GetEulaUrl() { return Bridge().GetEulaUrl(); }
std::string Policy::GetTosUrl() { return Bridge().GetTosUrl(); }
std::string Policy::GetBaseText() { return Bridge().GetBaseText(); }
std::string Policy::GetRegisterText() { return Bridge().GetRegisterText(); }
bool Policy::IsReady() { return Bridge().IsPolicyReady(); }
bool Policy::IsBasePolicyAccepted() { return Bridge().IsBasePolicyAccepted(); }
bool Policy::IsRegisterPolicyAccepted() { return Bridge().IsRegisterPolicyAccepted(); }
bool Policy::IsBasePolicyRequired() { return Bridge().IsBasePolicyRequired(); }
bool Policy::IsRegisterPolicyRequired() { return Bridge().IsRegisterPolicyRequired(); }

void Policy::onPolicyHandler(const std::string& eventName, const std::string& messageData) {
  State& s = S();
  auto line = [&s](const std::string& text) {
    if (s.DebugMode) s.logger.Info(text);
  };
  if (eventName == "policyReady") {
    line("Policy ready event handled");
    s.Ready.Raise();
  } else if (eventName == "policyShown") {
    line("Policy shown event handled");
    s.Shown.Raise();
  } else if (eventName == "policyError") {
    line("Policy error event handled: " + messageData);
    s.Error.Raise(messageData);
  } else if (eventName == "policyAccepted") {
    line("Policy accepted event handled: " + messageData);
    s.Accepted.Raise(messageData);
  } else if (eventName == "policyRevoked") {
    line("Policy revoked event handled: " + messageData);
    s.Revoked.Raise(messageData);
  }
}

engine::Routine Policy::GetRequest(std::string uri) {
  auto request = engine::Http::Get(uri, REQUEST_TIMEOUT);
  co_await engine::Await(request);
  State& s = S();
  const engine::HttpResponse& response = request->Response();
  if (response.status == 0 && !response.error.empty())
    s.logger.Error(response.error);
  else
    s.jsonString = response.body;
  const nlohmann::json links = engine::Json::Parse(s.jsonString);
  if (!links.is_object()) throw std::runtime_error("the policy links are not a JSON object");
  s.privacy_url = Member(links, "privacy_url");
  s.eula_url = Member(links, "eula_url");
  s.tos_url = Member(links, "tos_url");
}

}  // namespace GDPRController
