#pragma once
// The texts of the desktop's own windows (consent, review prompt): one JSON object of texts per
// language in a resource folder, chosen by the device's language, English when it has none.

#include <string>

#include <nlohmann/json.hpp>

namespace DesktopTexts {

// The code of the device's language for these texts: the key-to-word service's codes, and "AR".
std::string DeviceLanguageCode();
// The texts of `folder` for the language, else English; an empty object (logged) without either.
nlohmann::json Load(const std::string& folder, const std::string& code);
// The text under the key, or the key itself when it is missing.
std::string Text(const nlohmann::json& texts, const std::string& key);

}  // namespace DesktopTexts
