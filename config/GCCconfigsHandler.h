#pragma once
// Fetches the configuration document from the remote configuration service once per run,
// checks the requested sections, falls back to the stored or the shipped copy, stores the chosen
// document under "default_storage_config" and announces that the configuration is ready.

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/ReadyLatch.h"

class GCCconfigsHandler : public engine::Component {
 public:
  static constexpr const char* KEY = "default_storage_config";

  // Runs the callback at once when the configuration is ready, else once when it is.
  static void isInitPlugin(std::function<void()> callback);

  // Parameters of the chosen document: jsonNode[provider]["config"][param].
  static std::string GetParamToString(const std::string& provider, const std::string& param);
  static int GetParamToInt(const std::string& provider, const std::string& param);
  static float GetParamFloat(const std::string& provider, const std::string& param);
  static bool GetParamBool(const std::string& provider, const std::string& param);
  static nlohmann::json GetParamObject(const std::string& provider, const std::string& param);
  static nlohmann::json GetParamJSONArray(const std::string& provider, const std::string& param);
  // Deprecated: only says so.
  static void GCCConfigs();

  // Class-wide state (one run).
  struct State {
    engine::Ref<GCCconfigsHandler> Instance;
    std::string mod;
    std::string UID;
    std::string postRequestResult;
    std::string balancer_config;
    std::string key = KEY;
    engine::ReadyLatch EndInit;  // open once the chosen document is applied
    std::string default_storage_config;
    std::string default_storage_config_load;
  };
  static State& S();
  // The chosen document, parsed (one run): what the getters and the services read.
  static nlohmann::json& jsonNode();

 protected:
  void OnCreate() override;

 private:
  void Load();
  engine::Routine Request(std::string url, std::string body);
  // `fetched`: a request was made, so a failure is reported; without a service nothing failed.
  void ApplyConfigs(bool fetched);
  // Whether the parsed answer may be used: an object whose requested sections carry no error.
  bool AnswerIsUsable();
};
