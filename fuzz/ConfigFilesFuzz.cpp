// The two shipped configuration files, app_config.json and default_storage_config.json, read
// by the local configuration parser.

#include "config/LumoParseJsonConfig.h"
#include "engine/SceneObject.h"
#include "fuzz/FuzzRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  const auto parts = fuzz::Split(data, size, 2);
  run.WriteStreaming(LumoConfigsParser::LumoParseJsonConfig::APP_CONFIG_FILE, parts[0]);
  run.WriteStreaming(LumoConfigsParser::LumoParseJsonConfig::DEFAULT_STORAGE_CONFIG_FILE, parts[1]);
  run.Start();
  engine::SceneObject::Create("LumoConfigsParser")->AddComponent<LumoConfigsParser::LumoParseJsonConfig>();
  run.Steps(2);
  return 0;
}
