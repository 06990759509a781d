#pragma once
// What the key-to-word service asks of a language parser.

#include <optional>
#include <string>
#include <vector>

namespace LocalizeSpace {

class Localizator;

class ILanguageParser {
 public:
  virtual ~ILanguageParser() = default;
  // Fills the service's language list.
  virtual void LoadLanguages() = 0;
  // Fills DefaultWords (isDefault) or LocalizedWords with the words of `lang`.
  virtual void LoadLocalization(const std::string& lang, bool isDefault) = 0;
  // Reads the language list; nothing when the resource is missing.
  virtual std::optional<std::vector<std::string>> GetLanguages() = 0;
  // Word editing: nothing in the shipped parsers.
  virtual void AddWord() {}
  virtual void SaveWord() {}
  virtual void SaveWord(const std::string& /*key*/, const std::vector<std::string>& /*data*/) {}
  virtual void DeleteWord() {}
  virtual void SaveDeleted() {}
  virtual bool CreateLanguagesListFile() { return false; }

  std::string NewKey, OldKey;
  std::vector<std::string> NewWords;
  Localizator* Owner() const { return localizator_; }

 protected:
  explicit ILanguageParser(Localizator& localizator) : localizator_(&localizator) {}
  // Drops later entries whose key repeats an earlier one (exact comparison), logging each.
  static void RemoveDuplicates(std::vector<struct KeyWord>& words);

  bool isLocalizing = false;

 private:
  Localizator* localizator_;
};

}  // namespace LocalizeSpace
