#pragma once
// The debug flag of each service: lumo_behaviour → config → debug_mode → <tag> of a
// configuration document; a missing value is false.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace DebugFlags {

bool Read(const nlohmann::json& document, const std::string& tag);
// From the copy kept in the preference store under "default_storage_config"; false without it.
bool ReadStored(const std::string& tag);

}  // namespace DebugFlags
