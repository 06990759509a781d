#pragma once
// The localizer of bracketed keys: reads the XML string tables "loc", "user_loc" and
// "fake_update_loc" from the built-in resources on first use and replaces every "[key]" of a
// text by the key's string in the device's language. All of it is class-wide.

#include <map>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Event.h"

namespace GameDev::Localizator {

class Localizator {
 public:
  using SystemLanguage = engine::SystemLanguage;
  using Table = std::map<std::string, std::map<SystemLanguage, std::string>>;

  static constexpr const char* DebugLanguageEntry = "debug_language";
  static constexpr const char* EditorDebugEntry = "localizator_editor_debug";
  static constexpr const char* basic_filename = "loc";
  static constexpr const char* ext_filenames[2] = {"user_loc", "fake_update_loc"};

  // Class-wide state (one run).
  struct State {
    engine::Event<> onInitedEvent;
    bool isInited = false;
    SystemLanguage DebugLanguage = SystemLanguage::Unknown;
    std::vector<SystemLanguage> languages;
    SystemLanguage defaultLanguage = SystemLanguage::English;
    bool DebugMode = true;
    bool DefLangLoaded = false;
    Table strings;
    std::map<std::string, SystemLanguage> languageTags;
  };
  static State& S();

  // Settles the default language from the build's tokens and reads the string tables.
  static void Init();
  static engine::Event<>& onInitedEvent() { return S().onInitedEvent; }
  static bool IsInited() { return S().isInited; }

  // The text with every "[key]" replaced by the key's string; the rest unchanged.
  static std::string Localize(const std::string& source);
  static std::string GetString(const std::string& key);
  static std::string GetString(const std::string& key, SystemLanguage language);
  static bool HasString(const std::string& key);
  static bool HasString(const std::string& key, SystemLanguage language);
  static const Table& GetStrings() { return S().strings; }
  static void InitStringsHard() { S().strings.clear(); }

  // The language when supported (in the token table), else English.
  static SystemLanguage CheckLang(SystemLanguage language);
  // The language of a token ("RU"), compared exactly; Unknown for any other text.
  static SystemLanguage ConvertLanguage(const std::string& token);
  // Chinese Simplified and Traditional are Chinese; every other language stays.
  static SystemLanguage SafeConvertLanguage(SystemLanguage language);
  static bool IsEastLanguage(SystemLanguage language);

  static void SetLanguages(const std::vector<std::string>& tokens);
  static void SetLanguages(const std::vector<SystemLanguage>& languages);
  // Language names separated by ";".
  static void SetLanguages(const std::string& names);

  // "a; b; " for the log.
  static std::string GetArrayString(const std::vector<std::string>& items);
  // [\"a\"; \"b\"; ]
  static std::string WriteArray(const std::vector<std::string>& items);
  static void WriteArrayToLog(const std::string& prefix, const std::vector<std::string>& items);

 private:
  static void SetDefaultLanguage();
  static void ImportStrings();
  static void Log(const std::string& message);
  static void LogError(const std::string& message);
};

}  // namespace GameDev::Localizator
