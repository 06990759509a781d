#include "tests/harness/ConfigFiles.h"

#include <nlohmann/json.hpp>

namespace testing_support {

nlohmann::json DefaultAppConfig(const std::string& serviceAddress) {
  return {
      {"acs",
       {{"main_acs_domain", serviceAddress},
        {"reserve_acs_domain", "http://127.0.0.1:1"},
        {"options", {{{"provider", "lumo_behaviour"}}, {{"provider", "balance"}}}}}},
      {"build_params", {{"build_type", "release"}, {"inner_id", "test"}, {"available_languages", {"EN", "RU"}}}},
      {"deployment", {{"config_request_timeout", 2}}},
  };
}

nlohmann::json DefaultStorageConfig() {
  return {
      {"lumo_behaviour", {{"error", nullptr}, {"version", "shipped"}, {"config", {{"debug_mode", nlohmann::json::object()}}}}},
      {"balance", {{"error", nullptr}, {"version", "shipped"}, {"config", {{"Version", "\"shipped\""}}}}},
  };
}

nlohmann::json ServiceDocument(const std::string& marker) {
  return {
      {"lumo_behaviour", {{"error", nullptr}, {"version", marker}, {"config", {{"debug_mode", nlohmann::json::object()}}}}},
      {"balance", {{"error", nullptr}, {"version", marker}, {"config", {{"Version", marker}, {"Count", 3}}}}},
  };
}

void WriteConfigFiles(const TempDir& folder, const nlohmann::json& appConfig, const nlohmann::json& storageConfig) {
  folder.Write("StreamingAssets/app_config.json", appConfig.dump(2));
  folder.Write("StreamingAssets/default_storage_config.json", storageConfig.dump(2));
}

}  // namespace testing_support
