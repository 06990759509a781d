/*
 * Turns XML string tables into a map from key to language to text, and answers lookups from it
 * through a chain of fallback languages. The first GetString runs Init, which picks a default
 * language from the build's tokens and then imports the main table followed by the further ones;
 * the main table must come first because it declares the language tags the others are read with.
 * Localize finds the bracketed keys and passes each to GetString. These steps share one State, and
 * an exception while importing is caught and leaves the string table empty.
 */
#include "localization/XmlLocalizator.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

#include "config/LumoParseJsonConfig.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Regex.h"
#include "engine/Resources.h"

namespace GameDev::Localizator {
namespace {

using engine::SystemLanguage;

const std::map<std::string, SystemLanguage>& LanguageKeyCompare() {
  static const std::map<std::string, SystemLanguage> table = {
      {"US", SystemLanguage::English},  {"EN", SystemLanguage::English}, {"GB", SystemLanguage::English},
      {"AU", SystemLanguage::English},  {"DE", SystemLanguage::German},  {"ES", SystemLanguage::Spanish},
      {"FR", SystemLanguage::French},   {"CN", SystemLanguage::Chinese}, {"ZH", SystemLanguage::Chinese},
      {"JP", SystemLanguage::Japanese}, {"JA", SystemLanguage::Japanese}, {"RU", SystemLanguage::Russian},
      {"KR", SystemLanguage::Korean},   {"KO", SystemLanguage::Korean},  {"IT", SystemLanguage::Italian},
      {"PT", SystemLanguage::Portuguese}, {"AR", SystemLanguage::Arabic},
  };
  return table;
}

std::string Name(SystemLanguage language) { return engine::SystemLanguageName(language); }

// The language of a name of the system-language list; nothing for "no language" or any other text.
std::optional<SystemLanguage> NamedLanguage(const std::string& name) {
  auto language = engine::ParseSystemLanguage(name);
  if (language == SystemLanguage::Unknown) return std::nullopt;
  return language;
}

// Reads one string table into the table; a file that is not as described throws.
void ParseFile(const std::string& resource, bool mainFile, Localizator::State& s) {
  const std::optional<std::string> text = engine::Resources::LoadText(resource);
  if (!text) throw std::runtime_error("resource '" + resource + "' is missing");
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
  if (!parsed) throw std::runtime_error(resource + ": " + parsed.description() + " at offset " + std::to_string(parsed.offset));
  const pugi::xml_node body = document.child("body");
  if (!body) {
    engine::Log::Error(mainFile ? "Localizator: <body> tag in loc file could not found!"
                                : "Localizator: <body> tag in user_loc file could not found!");
    return;
  }
  if (mainFile) {
    const pugi::xml_node languages = body.child("Languages");
    if (!languages) throw std::runtime_error(resource + ": no <Languages> element");
    // Tags left from an earlier import would trip the duplicate check below, so a repeated import
    // starts from an empty map.
    s.languageTags.clear();
    for (pugi::xml_node element : languages.children()) {
      if (element.type() != pugi::node_element) continue;
      const std::optional<SystemLanguage> language = NamedLanguage(element.name());
      if (!language) throw std::runtime_error(resource + ": '" + element.name() + "' is no language");
      const std::string tag = element.attribute("tag").as_string();
      if (tag.empty()) throw std::runtime_error(resource + ": the language " + element.name() + " has no tag");
      if (s.languageTags.count(tag)) throw std::runtime_error(resource + ": the tag '" + tag + "' is declared twice");
      s.languageTags[tag] = *language;
    }
  }
  const pugi::xml_node lines = body.child("Text");
  if (!lines) throw std::runtime_error(resource + ": no <Text> element");
  // Walking the lines backwards, together with the count check below, makes the last line of a
  // repeated key win within one file. Across files the earlier file wins, since its texts are
  // already in the table: a key in both "loc" and "user_loc" keeps its "loc" text, and the later
  // file only adds languages that are still lacking.
  for (pugi::xml_node line = lines.last_child(); line; line = line.previous_sibling()) {
    if (line.type() != pugi::node_element || std::string(line.name()) != "Line") continue;
    const std::string key = line.attribute("text").as_string();
    for (pugi::xml_node child : line.children()) {
      const auto tag = s.languageTags.find(child.name());
      if (tag == s.languageTags.end()) continue;
      auto& texts = s.strings[key];
      if (texts.count(tag->second)) continue;
      const std::string value = child.text().as_string();
      // An empty translation is stored as the key itself, so it counts as present and stops the
      // fallback to another language.
      texts[tag->second] = value.empty() ? key : value;
    }
  }
}

}  // namespace

Localizator::State& Localizator::S() { return engine::PerRun<State>(); }

void Localizator::Log(const std::string& message) {
  if (S().DebugMode) engine::Log::Info(message);
}

void Localizator::LogError(const std::string& message) {
  if (S().DebugMode) engine::Log::Error(message);
}

void Localizator::Init() {
  SetDefaultLanguage();
  ImportStrings();
  // The flag is set before the event is raised, so a listener may call GetString without starting
  // Init again. It is also set after a failed import, so later lookups do not retry the tables.
  S().isInited = true;
  S().onInitedEvent.Raise();
}

void Localizator::SetDefaultLanguage() {
  const LumoAppParamsInside& params = LumoAppParamsInside::Get();
  if (!params._loaded) {
    S().defaultLanguage = SystemLanguage::Unknown;
    S().DefLangLoaded = false;
    LogError("Localizator: Can't load default language!");
    LogError("Localizator: the build's language tokens are missing: app_config.json has not been read");
    return;
  }
  SetLanguages(params.availableLanguages);
}

void Localizator::ImportStrings() {
  State& s = S();
  s.strings.clear();
  try {
    ParseFile(basic_filename, true, s);
    // ParseFile throws for a missing resource, so each further table is probed first; that makes
    // these optional while the main one is required.
    for (const char* further : ext_filenames)
      if (engine::Resources::LoadText(further)) ParseFile(further, false, s);
  } catch (const std::exception& error) {
    // An exception in a further table also discards the strings already read from the main one, so
    // a half-read set is not served.
    s.strings.clear();
    LogError(std::string("Localizator: Can't load loc file! (") + error.what() + ")");
  }
}

std::string Localizator::Localize(const std::string& source) {
  // The lookarounds match only the text between the brackets, and only if it consists of word
  // characters and whitespace: "[menu title]" yields "menu title", while "[a-b]" stays as it
  // stands.
  static const engine::Regex keys(R"((?<=\[)[\w\s]*(?=\]))");
  std::string result = source;
  std::size_t from = 0;
  for (const engine::RegexMatch& match : keys.Matches(source)) {
    const std::string bracketed = "[" + match.text + "]";
    const std::size_t at = result.find(bracketed, from);
    if (at == std::string::npos) continue;
    const std::string replacement = GetString(match.text);
    result.replace(at, bracketed.size(), replacement);
    // Searching resumes after the inserted text, so brackets inside a translation are not expanded
    // and a repeated key is replaced occurrence by occurrence. With "[hi] all" and the string
    // "Hello", four characters at 0 become five and from becomes 5.
    from = at + replacement.size();
  }
  return result;
}

std::string Localizator::GetString(const std::string& key) {
  if (!S().isInited) Init();
  // The device language is asked for anew on every call. Simplified and Traditional Chinese must
  // become Chinese before CheckLang, which would otherwise turn them into English. The result is
  // stored as the default that the other overload falls back to.
  const SystemLanguage language = CheckLang(SafeConvertLanguage(engine::Device::Language()));
  S().defaultLanguage = language;
  return GetString(key, language);
}

std::string Localizator::GetString(const std::string& key, SystemLanguage language) {
  if (!S().isInited) Init();
  const auto found = S().strings.find(key);
  if (found == S().strings.end()) {
    const std::string text =
        "String '" + key + "' not found (dl: " + (S().DefLangLoaded ? "True" : "False") + ")";
    LogError("Localizator: " + text);
    return text;
  }
  const auto& texts = found->second;
  // Tries the requested language, then the default, then English; a key with none of these yields
  // the text of the lowest language value in its map.
  for (SystemLanguage choice : {language, S().defaultLanguage, SystemLanguage::English})
    if (auto it = texts.find(choice); it != texts.end()) return it->second;
  return texts.empty() ? std::string() : texts.begin()->second;
}

// Looks only at what is loaded and does not start Init, so it is false for every key before the
// first import.
bool Localizator::HasString(const std::string& key) { return S().strings.count(key) > 0; }

bool Localizator::HasString(const std::string& key, SystemLanguage language) {
  const auto found = S().strings.find(key);
  return found != S().strings.end() && found->second.count(language) > 0;
}

Localizator::SystemLanguage Localizator::CheckLang(SystemLanguage language) {
  for (const auto& entry : LanguageKeyCompare())
    if (entry.second == language) return language;
  return SystemLanguage::English;
}

Localizator::SystemLanguage Localizator::ConvertLanguage(const std::string& token) {
  const auto found = LanguageKeyCompare().find(token);
  return found == LanguageKeyCompare().end() ? SystemLanguage::Unknown : found->second;
}

Localizator::SystemLanguage Localizator::SafeConvertLanguage(SystemLanguage language) {
  return language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional
             ? SystemLanguage::Chinese
             : language;
}

// Expects a language already passed through SafeConvertLanguage: ChineseSimplified and
// ChineseTraditional are not matched here.
bool Localizator::IsEastLanguage(SystemLanguage language) {
  return language == SystemLanguage::Chinese || language == SystemLanguage::Japanese ||
         language == SystemLanguage::Korean;
}

void Localizator::SetLanguages(const std::vector<std::string>& tokens) {
  Log("Localizator: available_tokens (app_config.txt): " + GetArrayString(tokens));
  std::vector<SystemLanguage> converted;
  std::vector<std::string> names;
  for (const std::string& token : tokens) {
    const SystemLanguage language = ConvertLanguage(token);
    // Unknown tokens are dropped and the rest kept, so {"US", "XX", "DE"} goes on as English and
    // German. If none is left, the overload for languages gets an empty list and resets the
    // default to Unknown.
    if (language == SystemLanguage::Unknown) {
      LogError("Localizator: Language token " + token + " is invalid!");
      continue;
    }
    converted.push_back(language);
    names.push_back(Name(language));
  }
  Log("Localizator: Languages converted: " + GetArrayString(names));
  SetLanguages(converted);
}

void Localizator::SetLanguages(const std::vector<SystemLanguage>& languages) {
  State& s = S();
  if (languages.empty()) {
    s.defaultLanguage = SystemLanguage::Unknown;
    s.DefLangLoaded = false;
    return;
  }
  const SystemLanguage device = engine::Device::Language();
  const SystemLanguage safe = SafeConvertLanguage(device);
  Log("Localizator: Real SystemLanguage is " + Name(device));
  Log("Localizator: Safe SystemLanguage is " + Name(safe));
  s.languages = languages;
  if (std::find(languages.begin(), languages.end(), safe) != languages.end()) {
    Log("Localizator: Default Language is " + Name(safe));
    s.defaultLanguage = safe;
  } else {
    Log("Localizator: Default Language not loaded;");
    // When the device's language is not listed, English is taken if present, else the first entry:
    // on a French device {German, English} gives English and {German, Russian} gives German.
    const bool english = std::find(languages.begin(), languages.end(), SystemLanguage::English) != languages.end();
    Log(english ? "Localizator: Inconsistent: Can set English" : "Localizator: Inconsistent: Can't set English, get first");
    s.defaultLanguage = english ? SystemLanguage::English : languages.front();
    s.DebugLanguage = s.defaultLanguage;
    Log("Localizator: Inconsistent: DefaultLanguage is " + Name(s.defaultLanguage));
  }
  s.DefLangLoaded = true;
}

void Localizator::SetLanguages(const std::string& names) {
  State& s = S();
  auto fail = [&s] {
    s.defaultLanguage = SystemLanguage::Unknown;
    s.DefLangLoaded = false;
    LogError("Localizator: Can't parse languages string!");
  };
  // A single name sets only the default and leaves the language list and DefLangLoaded as they
  // were.
  if (names.find(';') == std::string::npos) {
    const std::optional<SystemLanguage> language = NamedLanguage(names);
    if (!language) return fail();
    s.defaultLanguage = *language;
    return;
  }
  std::vector<SystemLanguage> languages;
  for (std::size_t from = 0; from <= names.size();) {
    // Clamping to the size handles a last name with no separator after it; npos plus one would
    // wrap to 0 and restart the loop. In "English;German;" the third round starts at 15, the size,
    // finds an empty name and stops, so a trailing separator is allowed.
    const std::size_t end = std::min(names.find(';', from), names.size());
    const std::string name = names.substr(from, end - from);
    from = end + 1;
    if (name.empty() && end == names.size()) break;
    const std::optional<SystemLanguage> language = NamedLanguage(name);
    if (!language) return fail();
    languages.push_back(*language);
  }
  if (languages.empty()) return fail();
  // Stored only after every name has parsed, so a bad name leaves the earlier list in place.
  s.languages = languages;
  const SystemLanguage safe = SafeConvertLanguage(engine::Device::Language());
  const bool found = std::find(languages.begin(), languages.end(), safe) != languages.end();
  s.defaultLanguage = found ? safe : languages.front();
  s.DefLangLoaded = true;
}

std::string Localizator::GetArrayString(const std::vector<std::string>& items) {
  std::string result;
  for (const std::string& item : items) result += item + "; ";
  return result;
}

std::string Localizator::WriteArray(const std::vector<std::string>& items) {
  std::string result = "[";
  for (const std::string& item : items) result += "\"" + item + "\"; ";
  return result + "]";
}

void Localizator::WriteArrayToLog(const std::string& prefix, const std::vector<std::string>& items) {
  for (const std::string& item : items) Log(prefix + " " + item);
}

}  // namespace GameDev::Localizator
