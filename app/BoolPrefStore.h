#pragma once
// Flags in the preference store, as integers: 1 is true, anything else false.

#include <string>

namespace BoolPrefStore {

// The flag; a missing key gets 0 written and reads false.
bool GetBool(const std::string& key);
// The flag; a missing key gets the default written and reads as the default.
bool GetBool(const std::string& key, bool defaultValue);
// Writes 1 or 0 (no save) and returns the value.
bool SetBool(const std::string& key, bool value);

}  // namespace BoolPrefStore
