#pragma once
// The small value types of the key-to-word service.

#include <string>

namespace LocalizeSpace {

// One entry of a word list.
struct KeyWord {
  std::string Key;
  std::string Word;
  std::string ToString() const { return "Key = " + Key + " / Word = " + Word; }
};

// A language code with a flag (the per-language tables of the label bindings).
struct LangBool {
  LangBool() = default;
  LangBool(std::string language, bool use) : Language(std::move(language)), Use(use) {}
  std::string Language;
  bool Use = false;
};

// The argument of the language-changed event: the current code after the change.
class LanguageChangedArgs {
 public:
  explicit LanguageChangedArgs(std::string language) : language_(std::move(language)) {}
  const std::string& Language() const { return language_; }

 private:
  std::string language_;
};

}  // namespace LocalizeSpace
