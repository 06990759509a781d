/*
 * Fills the language list from one resource and the words from another per language, with a key, a
 * colon and a word on each line. LoadLocalization picks the resource, or the default language's
 * when it is missing, Parse appends the entries, and repeated keys are dropped. A localized list
 * whose size differs from the default one then receives the keys it lacks, so DefaultWords has to
 * be loaded first.
 */
#include "localization/WebLanguageParser.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "localization/KeyWord.h"
#include "localization/Localizator.h"
#include "localization/TextLines.h"

namespace LocalizeSpace {
namespace {

std::string StripApostrophes(std::string text) {
  // White space goes first so that the apostrophes stand at the ends. One is taken from each side,
  // and those inside the word stay.
  text = Trim(text);
  if (!text.empty() && text.front() == '\'') text.erase(text.begin());
  if (!text.empty() && text.back() == '\'') text.pop_back();
  return text;
}

}  // namespace

std::optional<std::vector<std::string>> WebLanguageParser::GetLanguages() {
  const auto text = engine::Resources::LoadText("Languages");
  if (!text) {
    engine::Log::Info("No Languages file");
    return std::nullopt;
  }
  std::vector<std::string> codes;
  for (const std::string& line : Split(*text, '\n'))
    if (!line.empty()) codes.push_back(TrimLineEnd(line));
  return codes;
}

void WebLanguageParser::LoadLanguages() { Owner()->Languages() = GetLanguages().value_or(std::vector<std::string>{}); }

void WebLanguageParser::LoadLocalization(const std::string& lang, bool isDefault) {
  if (isLocalizing) return;
  // The flag is cleared by hand before each return below; a new way out must do the same, or later
  // loads would be ignored.
  isLocalizing = true;
  Localizator& service = *Owner();
  auto text = engine::Resources::LoadText("Languages/" + lang);
  if (!text) {
    engine::Log::Info("No localization file " + lang + ".txt");
    // When the default language itself was asked for, a second attempt would only read the same
    // resource again.
    if (lang != service.DefaultLanguage()) {
      engine::Log::Info("Load default language " + service.DefaultLanguage() + ".txt");
      text = engine::Resources::LoadText("Languages/" + service.DefaultLanguage());
    }
  }
  if (!text) {
    engine::Log::Error("No localization file " + lang + ".txt");
    isLocalizing = false;
    return;
  }
  std::vector<KeyWord>& target = isDefault ? service.DefaultWords : service.LocalizedWords;
  target.clear();
  if (!Parse(*text, lang, target)) {
    isLocalizing = false;  // a format error ends the load; the entries before it stay
    return;
  }
  RemoveDuplicates(target);
  if (!isDefault && service.DefaultWords.size() != service.LocalizedWords.size()) {
    engine::Log::Warning("Mismatch of entries count:\nDefault language (" + service.DefaultLanguage() +
                         ") = " + std::to_string(service.DefaultWords.size()) + " / Current language (" + lang +
                         ") = " + std::to_string(service.LocalizedWords.size()));
    // With default keys A, B, C and localized keys A, C, the entry B is appended with a marker
    // word, so a look-up of B still finds something.
    for (const KeyWord& word : service.DefaultWords) {
      const bool present = std::any_of(service.LocalizedWords.begin(), service.LocalizedWords.end(),
                                       [&](const KeyWord& w) { return w.Key == word.Key; });
      if (!present) service.LocalizedWords.push_back({word.Key, "ERROR!"});
    }
  }
  isLocalizing = false;
}

bool WebLanguageParser::Parse(const std::string& text, const std::string& lang, std::vector<KeyWord>& target) {
  // Counts the accepted entries from 0, so the number in the error message leaves out empty lines.
  int index = 0;
  for (const std::string& raw : Split(text, '\n')) {
    if (raw.empty()) continue;
    const std::string line = TrimLineEnd(raw);
    std::vector<std::string> pieces;
    for (const std::string& piece : Split(line, ':'))
      if (!piece.empty()) pieces.push_back(piece);
    if (pieces.size() < 2) {
      engine::Log::Error("Incorrect file format!\n" + line + " #" + std::to_string(index) + " (file: " + lang + ".txt)");
      return false;
    }
    std::string word;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      // Puts back the colon that the split took out: time: 10:30 splits into three pieces, and the
      // last two join again as 10:30 once trimmed.
      if (i > 1) word += ':';
      word += TrimLineEnd(pieces[i]);
    }
    target.push_back({StripApostrophes(pieces[0]), StripApostrophes(word)});
    ++index;
  }
  return true;
}

}  // namespace LocalizeSpace
