/*
 * Fills the service's language list and its two word lists from text resources. One resource gives
 * the language codes, a line each; the other is a tab-separated table with the key in the first
 * column and a header row that names the languages. A load finds the column of the requested
 * language, turns each later row into a key and word pair, and finally drops repeated keys.
 * Results go straight into the lists of the owning Localizator, so the parser stores none of them
 * itself.
 */
#include "localization/CsvParser.h"

#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "localization/KeyWord.h"
#include "localization/Localizator.h"
#include "localization/TextLines.h"

namespace LocalizeSpace {
namespace {

// The first header cell (after the key column's) equal to the code ignoring case, or −1.
int ColumnOf(const std::vector<std::string>& header, const std::string& code) {
  // Starts at 1 because cell 0 heads the keys: with the header Key, EN, RU the code ru gives 2.
  for (std::size_t i = 1; i < header.size(); ++i)
    if (!code.empty() && engine::Culture::EqualsOrdinalIgnoreCase(header[i], code)) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::optional<std::vector<std::string>> CsvParser::GetLanguages() {
  const auto text = engine::Resources::LoadText("Languages");
  if (!text) {
    engine::Log::Error("Can't find file Resources/Languages.txt");
    return std::nullopt;
  }
  std::vector<std::string> codes;
  for (const std::string& line : Split(*text, '\n'))
    if (!line.empty()) codes.push_back(line);
  return codes;
}

void CsvParser::LoadLanguages() { Owner()->Languages() = GetLanguages().value_or(std::vector<std::string>{}); }

void CsvParser::LoadLocalization(const std::string& lang, bool isDefault) {
  if (isLocalizing) return;
  isLocalizing = true;
  // Clears the flag on every way out, the early returns included; left set, it would make later
  // loads return at once.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{isLocalizing};
  Localizator& service = *Owner();
  const auto text = engine::Resources::LoadText("localization");
  if (!text) {
    engine::Log::Error("No localization file " + lang + ".txt");
    return;
  }
  std::vector<std::string> rows;
  for (const std::string& row : Split(*text, '\n'))
    if (!row.empty()) rows.push_back(row);
  const std::vector<std::string> header = rows.empty() ? std::vector<std::string>{} : Split(rows[0], '\t');
  const int column = ColumnOf(header, lang);
  const int fallback = isDefault ? column : ColumnOf(header, Localizator::DebugLanguage());
  if (column < 0) {
    engine::Log::Error("No language: " + lang + " in localization file!");
    return;
  }
  std::vector<KeyWord>& target = isDefault ? service.DefaultWords : service.LocalizedWords;
  // Emptied only once the column is known, so a missing resource or language leaves the earlier
  // words in place.
  target.clear();
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::vector<std::string> cells = Split(rows[r], '\t');
    std::string word;
    // A row can be shorter than the header: for column 3, a row of three cells ends at index 2 and
    // the fallback column is tried.
    if (column < static_cast<int>(cells.size())) {
      word = cells[column];
    } else {
      engine::Log::Warning("Incorrect localization file format!\nstring #" + std::to_string(r) +
                           " - can't find language: " + lang + "! Try load default!");
      if (isDefault || fallback < 0 || fallback >= static_cast<int>(cells.size())) {
        engine::Log::Error("Failure! No default language!");
        return;
      }
      engine::Log::Info("Load succsess!");
      word = cells[fallback];
    }
    target.push_back({cells[0], word});
  }
  RemoveDuplicates(target);
}

}  // namespace LocalizeSpace
