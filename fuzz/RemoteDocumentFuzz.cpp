// The remote configuration document as the handler keeps it: the stored copy of an earlier run
// (read when the service does not answer), then every getter on each of its sections.

#include <nlohmann/json.hpp>

#include "config/GCCconfigsHandler.h"
#include "config/LumoParseJsonConfig.h"
#include "engine/Device.h"
#include "engine/PrefStore.h"
#include "engine/SceneObject.h"
#include "fuzz/FuzzRun.h"

namespace {

// A configuration whose service address refuses at once.
const char* APP_CONFIG = R"({"acs": {"main_acs_domain": "http://127.0.0.1:1", "reserve_acs_domain": "http://127.0.0.1:1",
  "options": [{"provider": "lumo_behaviour"}, {"provider": "balance"}, {"provider": "offers"}]},
  "build_params": {"build_type": "release", "inner_id": "fuzz", "available_languages": ["EN"]}})";
const char* STORAGE_CONFIG = R"({"lumo_behaviour": {"error": null, "version": "shipped", "config": {}}})";

void AskEveryGetter(const std::string& provider, const std::string& param) {
  GCCconfigsHandler::GetParamToString(provider, param);
  GCCconfigsHandler::GetParamToInt(provider, param);
  GCCconfigsHandler::GetParamFloat(provider, param);
  GCCconfigsHandler::GetParamBool(provider, param);
  GCCconfigsHandler::GetParamObject(provider, param);
  GCCconfigsHandler::GetParamJSONArray(provider, param);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  run.WriteStreaming(LumoConfigsParser::LumoParseJsonConfig::APP_CONFIG_FILE, APP_CONFIG);
  run.WriteStreaming(LumoConfigsParser::LumoParseJsonConfig::DEFAULT_STORAGE_CONFIG_FILE, STORAGE_CONFIG);
  run.Start();
  engine::PrefStore::DeleteAll();
  engine::PrefStore::SetString("vers_app", engine::Device::AppVersion());
  engine::PrefStore::SetString(GCCconfigsHandler::KEY, std::string(reinterpret_cast<const char*>(data), size));
  engine::SceneObject::Create("LumoConfigsParser")->AddComponent<LumoConfigsParser::LumoParseJsonConfig>();
  engine::SceneObject::Create("GameControlCenter")->AddComponent<GCCconfigsHandler>();
  for (int frame = 0; frame < 2000 && !GCCconfigsHandler::S().EndInit.IsOpen(); ++frame) run.Steps(1);
  const nlohmann::json& document = GCCconfigsHandler::S().jsonNode;
  AskEveryGetter("balance", "Version");
  if (document.is_object()) {
    int asked = 0;
    for (const auto& [provider, section] : document.items()) {
      if (section.is_object() && section.contains("config") && section["config"].is_object())
        for (const auto& [param, value] : section["config"].items())
          if (++asked < 32) AskEveryGetter(provider, param);
    }
  }
  return 0;
}
