#pragma once
// The texts of the desktop's own windows (consent, review prompt): one JSON object of texts per
// language in a resource folder, chosen by the device's language, English when it has none.

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace DesktopTexts {

// The code of the device's language for these texts: the key-to-word service's codes, and "AR".
std::string DeviceLanguageCode();
// A file of texts larger than this is refused (logged) before it is read as JSON.
constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

// The texts of `folder` for the language, else English; an empty object (logged) without either.
nlohmann::json Load(const std::string& folder, const std::string& code);
// What a window keeps of a text: a short one, and a long one in paragraphs.
constexpr std::size_t SHORT_TEXT_CHARACTERS = 300, PARAGRAPH_CHARACTERS = 2000, LONG_TEXT_CHARACTERS = 10000,
                      MAX_PARAGRAPHS = 100;

// The text under the key, cleaned and cut; the key itself when it is missing or not a text.
std::string Text(const nlohmann::json& texts, const std::string& key);
// The first MAX_PARAGRAPHS paragraphs under the key, one blank line between them, each cleaned,
// cut and on one line (its line breaks as spaces), together at most LONG_TEXT_CHARACTERS; a
// single text as Text reads it.
std::string Paragraphs(const nlohmann::json& texts, const std::string& key);

}  // namespace DesktopTexts
