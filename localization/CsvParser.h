#pragma once

#include "localization/ILanguageParser.h"

namespace LocalizeSpace {

// The language list plus one tab-separated table with a column per language.
class CsvParser : public ILanguageParser {
 public:
  static constexpr const char* ParserName = "LocalizeSpace.CsvParser";
  explicit CsvParser(Localizator& localizator) : ILanguageParser(localizator) {}

  void LoadLanguages() override;
  void LoadLocalization(const std::string& lang, bool isDefault) override;
  std::optional<std::vector<std::string>> GetLanguages() override;
  bool CreateLanguageFile() { return false; }
};

}  // namespace LocalizeSpace
