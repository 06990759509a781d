#pragma once
// Deployment settings: addresses and limits that an operator sets per installation. Each is a
// key of the "deployment" object of app_config.json and can be overridden by an environment
// variable.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

struct DeploymentSettings {
  static constexpr const char* CONFIG_SERVICE_VARIABLE = "TERRELLA_CONFIG_SERVICE";
  static constexpr const char* CONFIG_TIMEOUT_VARIABLE = "TERRELLA_CONFIG_TIMEOUT";
  static constexpr const char* CONTENT_SERVER_VARIABLE = "TERRELLA_CONTENT_SERVER";
  static constexpr const char* CONTENT_SERVER_TEST_VARIABLE = "TERRELLA_CONTENT_SERVER_TEST";
  static constexpr const char* CHECK_PAGE_VARIABLE = "TERRELLA_CHECK_PAGE";
  static constexpr const char* PRIVACY_URL_VARIABLE = "TERRELLA_PRIVACY_URL";
  static constexpr const char* TOS_URL_VARIABLE = "TERRELLA_TOS_URL";
  static constexpr const char* EULA_URL_VARIABLE = "TERRELLA_EULA_URL";
  static constexpr const char* REVIEW_URL_VARIABLE = "TERRELLA_REVIEW_URL";

  static constexpr double DEFAULT_CONFIG_TIMEOUT = 10;

  static constexpr double DEFAULT_CONTENT_TIMEOUT = 30;
  // Every time-out is kept within this range, so no request waits for ever or gives up at once.
  static constexpr double MIN_TIMEOUT = 0.5;
  static constexpr double MAX_TIMEOUT = 120;

  double configRequestTimeout = DEFAULT_CONFIG_TIMEOUT;    // seconds
  double contentRequestTimeout = DEFAULT_CONTENT_TIMEOUT;  // seconds, each list from the content server
  // deployment.config_service when the file has it: replaces acs.main_acs_domain; empty asks no service.
  std::optional<std::string> configService;
  std::string contentServerRelease;
  std::string contentServerTest;
  std::string checkPage;
  // The privacy policy, terms of use and licence agreement pages; the store's review page.
  std::string privacyUrl;
  std::string tosUrl;
  std::string eulaUrl;
  std::string reviewUrl;
  // Whether the desktop keeps its local usage journal.
  bool analyticsJournal = true;

  // Reads the "deployment" object of app_config.json (missing keys keep their defaults), then
  // the environment. A time-out that is not a positive number keeps its default, one above the
  // range is cut to it; each refusal is logged.
  void Read(const nlohmann::json& appConfig);
  static DeploymentSettings& Get();
  // The environment variable when it is set and not empty, else the value.
  static std::string Override(const char* variable, const std::string& value);
};
