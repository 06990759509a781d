#pragma once
// The persistent key-value store: 32-bit integers, floats and texts by key.
// Writes are kept in memory and reach the disk on Save (one transaction) or at the orderly end.

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::PrefStore {

// How long opening and saving wait while another process holds the file.
constexpr int BUSY_TIMEOUT_MS = 1000;

// Opens (or creates) the store file in the folder. A damaged key index is rebuilt, keeping the
// values; a file that cannot be read as a store is moved aside, with a logged error, and a fresh
// store is used. A file that stays held by another process is left alone: the session's values
// then live in memory only.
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
