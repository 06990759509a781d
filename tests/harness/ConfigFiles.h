#pragma once
// The two shipped configuration files, as JSON a test can change before writing them.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "tests/harness/TempDir.h"

namespace testing_support {

nlohmann::json DefaultAppConfig(const std::string& serviceAddress);
nlohmann::json DefaultStorageConfig();
// A configuration document like the service sends, with a marker to tell it from the others.
nlohmann::json ServiceDocument(const std::string& marker);
// Writes StreamingAssets/app_config.json and default_storage_config.json below the folder.
void WriteConfigFiles(const TempDir& folder, const nlohmann::json& appConfig, const nlohmann::json& storageConfig);

}  // namespace testing_support
