#include "config/DeploymentSettings.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/PerRun.h"

namespace {

std::string TextOr(const nlohmann::json& section, const char* key, const std::string& fallback) {
  return section.contains(key) && section[key].is_string() ? section[key].get<std::string>() : fallback;
}

// The seconds when they make a usable time-out: not positive (or not a number) → the current
// value; otherwise kept within the range.
double Timeout(double seconds, double current, const std::string& source) {
  if (!(seconds > 0)) {
    engine::Log::Warning(source + " is not a positive number of seconds; keeping " + std::to_string(current));
    return current;
  }
  const double kept = std::clamp(seconds, DeploymentSettings::MIN_TIMEOUT, DeploymentSettings::MAX_TIMEOUT);
  if (kept != seconds) engine::Log::Warning(source + " is out of range; using " + std::to_string(kept) + " seconds");
  return kept;
}

void ReadTimeout(const nlohmann::json& section, const char* key, double& target) {
  if (!section.contains(key)) return;
  const nlohmann::json& value = section[key];
  const std::string source = std::string("app_config.json deployment.") + key;
  target = Timeout(value.is_number() ? value.get<double>() : 0, target, source);
}

}  // namespace

DeploymentSettings& DeploymentSettings::Get() { return engine::PerRun<DeploymentSettings>(); }

std::string DeploymentSettings::Override(const char* variable, const std::string& value) {
  const char* set = std::getenv(variable);
  return set && *set ? std::string(set) : value;
}

void DeploymentSettings::Read(const nlohmann::json& appConfig) {
  static const nlohmann::json none = nlohmann::json::object();
  const nlohmann::json& section =
      appConfig.is_object() && appConfig.contains("deployment") && appConfig["deployment"].is_object()
          ? appConfig["deployment"]
          : none;
  ReadTimeout(section, "config_request_timeout", configRequestTimeout);
  ReadTimeout(section, "content_request_timeout", contentRequestTimeout);
  if (section.contains("config_service") && section["config_service"].is_string())
    configService = section["config_service"].get<std::string>();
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
    const bool number = end && *end == '\0';
    configRequestTimeout = Timeout(number ? seconds : 0, configRequestTimeout,
                                   std::string(CONFIG_TIMEOUT_VARIABLE) + "=" + timeout);
  }
}
