#pragma once
// The persistent key-value store: 32-bit integers, floats and texts by key.
// Writes are kept in memory and reach the disk on Save (one transaction) or at the orderly end.

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::PrefStore {

// Opens (or creates) the store file in the folder. A file that cannot be read as a store is
// moved aside, with a logged error, and a fresh store is used.
void Open(const std::filesystem::path& folder);
// Saves pending writes and closes the file.
void Close();
std::filesystem::path FilePath();

std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
// The stored float when it is finite and within [lowest, highest]; else the default, and a
// damaged value is logged. Values that steer the program are read this way.
float GetFloat(const std::string& key, float defaultValue, float lowest, float highest);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetInt(const std::string& key, std::int32_t value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
// Flushes every pending write at once.
void Save();

}  // namespace engine::PrefStore
