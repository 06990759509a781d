#include "engine/audio/SpokenForms.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include "engine/Culture.h"
#include "engine/Resources.h"

namespace engine::SpokenForms {
namespace {

struct Forms {
  std::unordered_map<std::u32string, std::u32string> spoken;
  std::set<std::size_t, std::greater<>> lengths;  // of the shown forms, longest first
};

Forms Load(const std::string& languageCode) {
  Forms forms;
  const std::string text = Resources::LoadText("Spoken/" + languageCode).value_or("");
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + at, end - at);
    at = end + 1;
    const std::size_t tab = line.find('\t');
    if (tab == 0 || tab == std::string_view::npos) continue;
    std::u32string shown = DecodeUtf8(std::string(line.substr(0, tab)));
    forms.lengths.insert(shown.size());
    forms.spoken[std::move(shown)] = DecodeUtf8(std::string(line.substr(tab + 1)));
  }
  return forms;
}

const Forms& FormsOf(const std::string& languageCode) {
  static std::mutex mutex;
  static std::map<std::pair<std::string, std::string>, Forms> loaded;
  std::lock_guard lock(mutex);
  const auto key = std::make_pair(Resources::Root().string(), languageCode);
  auto found = loaded.find(key);
  if (found == loaded.end()) found = loaded.emplace(key, Load(languageCode)).first;
  return found->second;
}

// A letter of a script that writes spaces between words (Han and kana do not).
bool InSpacedWord(char32_t c) {
  if (!u_isalpha(static_cast<UChar32>(c)) && u_charType(static_cast<UChar32>(c)) != U_NON_SPACING_MARK) return false;
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  return U_SUCCESS(status) && script != USCRIPT_HAN && script != USCRIPT_HIRAGANA && script != USCRIPT_KATAKANA;
}

bool SplitsWord(const std::u32string& text, std::size_t at) {
  return at > 0 && at < text.size() && InSpacedWord(text[at - 1]) && InSpacedWord(text[at]);
}

}  // namespace

std::string Apply(std::string_view text, const std::string& languageCode) {
  const Forms& forms = FormsOf(languageCode);
  if (forms.spoken.empty()) return std::string(text);
  const std::u32string shown = DecodeUtf8(std::string(text));
  std::u32string spoken;
  spoken.reserve(shown.size() * 2);
  for (std::size_t at = 0; at < shown.size();) {
    bool replaced = false;
    if (!SplitsWord(shown, at)) {
      for (const std::size_t length : forms.lengths) {
        if (length > shown.size() - at || SplitsWord(shown, at + length)) continue;
        const auto found = forms.spoken.find(shown.substr(at, length));
        if (found == forms.spoken.end()) continue;
        spoken += found->second;
        at += length;
        replaced = true;
        break;
      }
    }
    if (!replaced) spoken.push_back(shown[at++]);
  }
  return EncodeUtf8(spoken);
}

}  // namespace engine::SpokenForms
