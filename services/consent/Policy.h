#pragma once
// The consent service: puts the platform's consent plug-in in charge of the privacy policy and
// terms of use, and turns the plug-in's messages into five events.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Log.h"

namespace GDPRController {

class Policy : public engine::Component {
 public:
  static constexpr const char* DEFAULT_STORAGE_CONFIG = "default_storage_config";
  static constexpr const char* PROVIDER = "lumo_behaviour";
  static constexpr const char* CONFIG = "config";
  static constexpr const char* DEBUG_MODE = "debug_mode";
  static constexpr const char* GDPRCONTROLLER = "GDPRController";
  static constexpr const char* OBJECT_NAME = "GDPRController";
  static constexpr const char* HANDLER_NAME = "onPolicyHandler";

  // The policy-links request.
  std::string valueKey = "?key=";
  std::string valueLanguage = "&language=EN";
  std::string text;

  struct State {
    engine::Ref<Policy> Instance;
    bool DebugMode = false;
    engine::TaggedLogger logger{"[<color=green><b>GDPRController</b></color>]: "};
    std::string objectName;
    // Read only by the Windows store bridge; filled by the policy-links request.
    std::string privacy_url, tos_url, eula_url;
    std::string main_privacy_domain;
    std::string jsonString;
    engine::Event<> Ready;
    engine::Event<> Shown;
    engine::Event<const std::string&> Error;
    engine::Event<const std::string&> Accepted;
    engine::Event<const std::string&> Revoked;
  };
  static State& S();

  static void ShowPolicyContent();
  static void ShowRegisterPolicyContent();
  static void AcceptBasePolicy();
  static void AcceptRegisterPolicy();
  static std::string GetPrivacyUrl();
  static std::string GetEulaUrl();
  static std::string GetTosUrl();
  static std::string GetBaseText();
  static std::string GetRegisterText();
  static bool IsReady();
  static bool IsBasePolicyAccepted();
  static bool IsRegisterPolicyAccepted();
  static bool IsBasePolicyRequired();
  static bool IsRegisterPolicyRequired();
  // The plug-in's messages: "policyReady", "policyShown", "policyError", "policyAccepted",
  // "policyRevoked".
  static void onPolicyHandler(const std::string& eventName, const std::string& messageData);

  // Asks a consent service for the three addresses (for platforms whose plug-in has none).
  engine::Routine GetRequest(std::string uri);

 protected:
  void OnCreate() override;

 private:
  static void EnableDebugMode();
};

}  // namespace GDPRController
