#include "config/GCCStaticData.h"

#include "config/LumoParseJsonConfig.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/PrefStore.h"

namespace {

struct Holder {
  GCCStaticData data;
  Holder() {
    const LumoAppParamsInside& params = LumoAppParamsInside::Get();
    data.version_app = engine::Device::AppVersion();
    data.options_acs = params.options.provider;
    data.main_acs_domain = params.main_acs_domain;
  }
};

}  // namespace

GCCStaticData& GCCStaticData::Get() { return engine::PerRun<Holder>().data; }

std::string GCCStaticData::GetMod() { return LumoAppParamsInside::Get().build_type == "release" ? "live" : "test"; }

std::string GCCStaticData::GetUniqueID() {
  if (engine::PrefStore::HasKey("uniqueID")) {
    std::string stored = engine::PrefStore::GetString("uniqueID");
    if (engine::Device::IsGuid(stored)) return stored;
    engine::Log::Error("the stored value of \"uniqueID\" is damaged; a new one is made");
  }
  const std::string id = engine::Device::NewGuid();
  engine::PrefStore::SetString("uniqueID", id);
  engine::PrefStore::Save();
  return id;
}

bool GCCStaticData::UpdateVersionApp() {
  GCCStaticData& data = Get();
  if (data.update_version.empty()) {
    const bool changed = !engine::PrefStore::HasKey("vers_app") ||
                         engine::PrefStore::GetString("vers_app") != data.version_app;
    if (changed) {
      engine::PrefStore::SetString("vers_app", data.version_app);
      engine::PrefStore::Save();
    }
    data.update_version = changed ? "true" : "false";
  }
  return data.update_version == "true";
}
