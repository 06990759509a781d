/*
 * Holds the current language and the word lists, and answers key look-ups from them. Init creates
 * the parser, has it fill the language list, checks the wanted code against that list, loads the
 * words and raises the language event. SetLanguage repeats this from the choice of the code
 * onwards, with the parser that is already there. The list has to be filled before a code is
 * chosen, because a code that is not in it is replaced by the default. The instance, the event and
 * the debug language sit in one State shared by the static functions.
 */
#include "localization/Localizator.h"

#include <algorithm>

#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/SceneManager.h"
#include "localization/CsvParser.h"
#include "localization/WebLanguageParser.h"

namespace LocalizeSpace {
namespace {

struct State {
  engine::Ref<Localizator> instance;
  engine::Event<Localizator&, const LanguageChangedArgs&> changed;
  std::string debugLanguage;
};

State& S() { return engine::PerRun<State>(); }

}  // namespace

std::string LanguageCodeOf(engine::SystemLanguage language) {
  using L = engine::SystemLanguage;
  switch (language) {
    // Arabic is offered with every other text of the program (lists, tips, the bracketed keys).
    case L::Arabic: return "AR";
    case L::Chinese:
    case L::ChineseSimplified:
    case L::ChineseTraditional: return "CN";
    case L::Danish: return "DA";
    case L::English: return "EN";
    case L::Faroese: return "FO";
    case L::French: return "FR";
    case L::German: return "DE";
    case L::Italian: return "IT";
    case L::Japanese: return "JA";
    case L::Korean: return "KO";
    case L::Norwegian: return "NB";
    case L::Polish: return "PL";
    case L::Portuguese: return "PT";
    case L::Russian: return "RU";
    case L::Spanish: return "ES";
    case L::Turkish: return "TR";
    // This code normally ends as the default language, since GetLanguage replaces a code that the
    // language list does not hold.
    default: return "XX";
  }
}

Localizator* Localizator::Instance() {
  engine::Ref<Localizator>& instance = S().instance;
  // Searches only while no instance is registered; the result can still be null, which the static
  // callers check.
  if (!instance) instance = engine::FindObjectOfType<Localizator>();
  return instance.Get();
}

engine::Event<Localizator&, const LanguageChangedArgs&>& Localizator::OnLanguageChanged() { return S().changed; }
std::string& Localizator::DebugLanguage() { return S().debugLanguage; }

void Localizator::AddWord() {
  if (Localizator* l = Instance()) l->AddNewWord();
}
void Localizator::DeleteWord() {
  if (Localizator* l = Instance()) l->EraseWord();
}
void Localizator::ReInit() {
  if (Localizator* l = Instance()) l->Init(DEVICE);
}

void Localizator::OnCreate() {
  S().instance = this;
  // A look-up through GetWord may have run Init before this point; the flag prevents a second
  // load.
  if (!isInited_) Init(DEVICE);
}

std::string Localizator::GetLanguage(bool device, engine::SystemLanguage language) const {
  const std::string code = LanguageCodeOf(device ? engine::Device::Language() : language);
  return GetLanguage(code);
}

std::string Localizator::GetLanguage(const std::string& code) const {
  // The comparison is exact, so en is not found in a list that holds EN. The default is returned
  // without being checked against the list.
  return std::find(languages_.begin(), languages_.end(), code) != languages_.end() ? code : defaultLanguage_;
}

void Localizator::SetLanguage(engine::SystemLanguage language) {
  current_ = GetLanguage(false, language);
  SetLanguage();
}

void Localizator::SetLanguage(const std::string& code) {
  current_ = GetLanguage(code);
  SetLanguage();
}

void Localizator::LoadWords() {
  if (!languageParser) return;
  // The default words come first because WebLanguageParser compares the localized list with them
  // and adds the keys that are missing.
  languageParser->LoadLocalization(defaultLanguage_, true);
  languageParser->LoadLocalization(CurrentLanguage(), false);
  keys_.clear();
  for (const KeyWord& w : LocalizedWords) keys_.push_back(w.Key);
}

void Localizator::SetLanguage() {
  LoadWords();
  OnLanguageChanged().Raise(*this, LanguageChangedArgs(current_));
}

void Localizator::Init(engine::SystemLanguage language) {
  // Each Init with index 0 or 1 replaces the parser, so a pointer taken earlier from
  // LanguageParser() no longer holds.
  if (ParserIndex == 0) languageParser = std::make_unique<WebLanguageParser>(*this);
  if (ParserIndex == 1) languageParser = std::make_unique<CsvParser>(*this);
  if (languageParser) languageParser->LoadLanguages();
  current_ = GetLanguage(language == DEVICE, language);
  // With custom initialization the parser, the language list and the current code are ready here,
  // but no words are loaded, the inited flag stays as it was and no event is raised.
  if (isCustomInitialize) return;
  LoadWords();
  isInited_ = true;
  OnLanguageChanged().Raise(*this, LanguageChangedArgs(CurrentLanguage()));
}

std::string Localizator::GetWord(const std::string& key) {
  // The first look-up may come before OnCreate, so an empty list triggers the whole set-up for the
  // device's language.
  if (LocalizedWords.empty()) Init(DEVICE);
  // The first match wins. Play and PLAY can both be in the list, because duplicates are removed by
  // exact comparison, and then the earlier one answers for either spelling.
  for (const KeyWord& w : LocalizedWords)
    if (engine::Culture::EqualsOrdinalIgnoreCase(w.Key, key)) return w.Word;
  return "";
}

std::vector<std::string> Localizator::GetLanguages() {
  if (!languageParser) return {};
  return languageParser->GetLanguages().value_or(std::vector<std::string>{});
}

bool Localizator::HasKey(const std::string& key) {
  const auto& keys = Keys();
  return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return engine::Culture::EqualsOrdinalIgnoreCase(k, key); });
}

void Localizator::AddNewWord() {
  if (!languageParser) Init(DEVICE);
  if (languageParser) languageParser->AddWord();
}

void Localizator::EraseWord() {
  if (!languageParser) Init(DEVICE);
  if (languageParser) languageParser->DeleteWord();
}

const std::vector<std::string>& Localizator::Keys() {
  if (keys_.empty()) engine::Log::Warning("No Keys yet!");
  return keys_;
}

const std::string& Localizator::CurrentLanguage() {
  if (current_.empty()) engine::Log::Warning("current language is empty!");
  return current_;
}

void Localizator::UpdateFontIfNeed(engine::Text& label) {
  if (CurrentLanguage() == "KO") label.font = koreanFont;
}

}  // namespace LocalizeSpace
