#include "app/BoolPrefStore.h"

#include "engine/PrefStore.h"

namespace BoolPrefStore {

bool GetBool(const std::string& key) { return GetBool(key, false); }

bool GetBool(const std::string& key, bool defaultValue) {
  if (engine::PrefStore::HasKey(key)) return engine::PrefStore::GetInt(key) == 1;
  engine::PrefStore::SetInt(key, defaultValue ? 1 : 0);
  return defaultValue;
}

bool SetBool(const std::string& key, bool value) {
  engine::PrefStore::SetInt(key, value ? 1 : 0);
  return value;
}

}  // namespace BoolPrefStore
