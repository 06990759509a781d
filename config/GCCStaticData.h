#pragma once
// Request data of the remote configuration service.

#include <string>

struct GCCStaticData {
  static constexpr const char* URL_ACS = "/api/v1/get-config";

  std::string update_version;  // "true" / "false" once UpdateVersionApp has run
  std::string url_acs = URL_ACS;
  std::string version_app;
  std::string options_acs;
  std::string main_acs_domain;

  // Taken on first use, after app_config.json has been parsed.
  static GCCStaticData& Get();
  // "live" when build_type is exactly "release", else "test".
  static std::string GetMod();
  // The stored "uniqueID", or a new GUID stored and saved at once.
  static std::string GetUniqueID();
  // Once per run: true (and the version stored and saved) when "vers_app" is absent or differs.
  static bool UpdateVersionApp();
};
