#pragma once
// The key-to-word service: chooses the language from the device, has a parser fill the word
// lists from the built-in resources, answers look-ups by key, and announces every load.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Event.h"
#include "engine/ui/Text.h"
#include "localization/ILanguageParser.h"
#include "localization/KeyWord.h"

namespace LocalizeSpace {

class ILocalizator {
 public:
  virtual ~ILocalizator() = default;
  virtual void SetLanguage(engine::SystemLanguage language) = 0;
  virtual void SetLanguage(const std::string& code) = 0;
  virtual void Init(engine::SystemLanguage language) = 0;
  virtual std::string GetWord(const std::string& key) = 0;
  virtual std::vector<std::string> GetLanguages() = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void AddNewWord() = 0;
  virtual void EraseWord() = 0;
  virtual ILanguageParser* LanguageParser() const = 0;
  virtual bool IsCustomInitialize() const = 0;
  virtual const std::vector<std::string>& Keys() = 0;
  virtual std::vector<std::string>& Languages() = 0;
  virtual const std::string& CurrentLanguage() = 0;
  virtual bool IsInited() const = 0;
};

class Localizator : public engine::Component, public ILocalizator {
 public:
  // The device's own language (the system-language value for no language).
  static constexpr engine::SystemLanguage DEVICE = engine::SystemLanguage::Unknown;
  static constexpr const char* ParsersName[2] = {"WebLanguageParser", "CsvParser"};

  // Design-time settings.
  std::string koreanFont = "NanumGothic";
  bool isCustomInitialize = false;
  int ParserIndex = 0;
  // A parser assigned beforehand (used when ParserIndex is neither 0 nor 1).
  std::unique_ptr<ILanguageParser> languageParser;

  // The registered instance, else one found in the loaded scenes.
  static Localizator* Instance();
  // Raised after every load of the words, with the current code.
  static engine::Event<Localizator&, const LanguageChangedArgs&>& OnLanguageChanged();
  static std::string& DebugLanguage();
  static void AddWord();
  static void DeleteWord();
  static void ReInit();

  // The code for a system language (the device's when `device`), or the default when the
  // code is not in the language list.
  std::string GetLanguage(bool device, engine::SystemLanguage language) const;
  std::string GetLanguage(const std::string& code) const;

  void SetLanguage(engine::SystemLanguage language) override;
  void SetLanguage(const std::string& code) override;
  // Reloads both word lists for the current language and announces it.
  void SetLanguage();
  void Init(engine::SystemLanguage language) override;
  std::string GetWord(const std::string& key) override;
  std::vector<std::string> GetLanguages() override;
  bool HasKey(const std::string& key) override;
  void AddNewWord() override;
  void EraseWord() override;
  ILanguageParser* LanguageParser() const override { return languageParser.get(); }
  bool IsCustomInitialize() const override { return isCustomInitialize; }
  const std::vector<std::string>& Keys() override;
  std::vector<std::string>& Languages() override { return languages_; }
  const std::string& CurrentLanguage() override;
  void SetCurrentLanguage(std::string code) { current_ = std::move(code); }
  bool IsInited() const override { return isInited_; }
  void SetIsInited(bool inited) { isInited_ = inited; }
  const std::string& DefaultLanguage() const { return defaultLanguage_; }
  void SetDefaultLanguage(std::string code) { defaultLanguage_ = std::move(code); }
  // Puts the Korean font on the label while the language is Korean.
  void UpdateFontIfNeed(engine::Text& label);

  std::vector<KeyWord> DefaultWords;
  std::vector<KeyWord> LocalizedWords;

 protected:
  void OnCreate() override;

 private:
  void LoadWords();

  bool isInited_ = false;
  std::string current_;
  std::string defaultLanguage_ = "EN";
  std::vector<std::string> languages_;
  std::vector<std::string> keys_;
};

// The code of a system language in the key-to-word service's table ("XX" for any other).
std::string LanguageCodeOf(engine::SystemLanguage language);

}  // namespace LocalizeSpace
