#pragma once
// The preference store with every key and value scrambled by the device's identifier; an entry
// written in plain by an older build is scrambled on its first read. Every write is flushed.

#include <cstdint>
#include <string>

namespace PrefStoreHelper {

bool HasKey(const std::string& key);
void SetString(const std::string& key, const std::string& value);
// Throws std::invalid_argument when the stored entry is not Base64.
std::string GetString(const std::string& key, const std::string& defaultValue);
void SetInt(const std::string& key, std::int32_t value);
// Throws std::invalid_argument when the stored entry is not Base64 or not an integer.
std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);

}  // namespace PrefStoreHelper
