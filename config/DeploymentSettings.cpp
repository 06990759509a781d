#include "config/DeploymentSettings.h"

#include <cstdlib>

#include "engine/Log.h"
#include "engine/PerRun.h"

namespace {

std::string TextOr(const nlohmann::json& section, const char* key, const std::string& fallback) {
  return section.contains(key) && section[key].is_string() ? section[key].get<std::string>() : fallback;
}

}  // namespace

DeploymentSettings& DeploymentSettings::Get() { return engine::PerRun<DeploymentSettings>(); }

std::string DeploymentSettings::Override(const char* variable, const std::string& value) {
  const char* set = std::getenv(variable);
  return set && *set ? std::string(set) : value;
}

void DeploymentSettings::Read(const nlohmann::json& appConfig) {
  const nlohmann::json section =
      appConfig.is_object() && appConfig.contains("deployment") && appConfig["deployment"].is_object()
          ? appConfig["deployment"]
          : nlohmann::json::object();
  if (section.contains("config_request_timeout") && section["config_request_timeout"].is_number())
    configRequestTimeout = section["config_request_timeout"].get<double>();
  if (section.contains("content_request_timeout") && section["content_request_timeout"].is_number())
    contentRequestTimeout = section["content_request_timeout"].get<double>();
  contentServerRelease = Override(CONTENT_SERVER_VARIABLE, TextOr(section, "content_server_release", ""));
  contentServerTest = Override(CONTENT_SERVER_TEST_VARIABLE, TextOr(section, "content_server_test", ""));
  checkPage = Override(CHECK_PAGE_VARIABLE, TextOr(section, "check_page", ""));
  privacyUrl = Override(PRIVACY_URL_VARIABLE, TextOr(section, "privacy_url", ""));
  tosUrl = Override(TOS_URL_VARIABLE, TextOr(section, "tos_url", ""));
  eulaUrl = Override(EULA_URL_VARIABLE, TextOr(section, "eula_url", ""));
  reviewUrl = Override(REVIEW_URL_VARIABLE, TextOr(section, "review_url", ""));
  if (section.contains("analytics_journal") && section["analytics_journal"].is_boolean())
    analyticsJournal = section["analytics_journal"].get<bool>();
  const std::string timeout = Override(CONFIG_TIMEOUT_VARIABLE, "");
  if (!timeout.empty()) {
    char* end = nullptr;
    const double seconds = std::strtod(timeout.c_str(), &end);
    if (end && *end == '\0' && seconds > 0)
      configRequestTimeout = seconds;
    else
      engine::Log::Warning(std::string(CONFIG_TIMEOUT_VARIABLE) + " is not a number of seconds: " + timeout);
  }
}
