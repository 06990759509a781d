#include "config/DebugFlags.h"

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/PrefStore.h"

namespace DebugFlags {

bool Read(const nlohmann::json& document, const std::string& tag) {
  const nlohmann::json* node = &document;
  for (const char* step : {"lumo_behaviour", "config", "debug_mode"}) {
    if (!node->is_object() || !node->contains(step)) return false;
    node = &(*node)[step];
  }
  if (!node->is_object() || !node->contains(tag)) return false;
  const nlohmann::json& flag = (*node)[tag];
  return flag.is_boolean() && flag.get<bool>();
}

bool ReadStored(const std::string& tag) {
  if (!engine::PrefStore::HasKey("default_storage_config")) return false;
  const auto document = engine::Json::Parse(engine::PrefStore::GetString("default_storage_config"));
  return Read(document, tag);
}

}  // namespace DebugFlags
