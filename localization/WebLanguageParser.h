#pragma once

#include "localization/ILanguageParser.h"

namespace LocalizeSpace {

// The language list plus one word file per language ("key: word" lines).
class WebLanguageParser : public ILanguageParser {
 public:
  static constexpr const char* ParserName = "LocalizeSpace.WebLanguageParser";
  explicit WebLanguageParser(Localizator& localizator) : ILanguageParser(localizator) {}

  void LoadLanguages() override;
  void LoadLocalization(const std::string& lang, bool isDefault) override;
  std::optional<std::vector<std::string>> GetLanguages() override;
  bool CreateLanguageFile(const std::string& /*code*/) { return false; }

 private:
  // False at the first line that is not "key: word".
  bool Parse(const std::string& text, const std::string& lang, std::vector<struct KeyWord>& target);
};

}  // namespace LocalizeSpace
