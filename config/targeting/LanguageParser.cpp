#include "config/targeting/LanguageParser.h"

#include <map>

#include <nlohmann/json.hpp>

#include "config/targeting/AcsParseData.h"

std::optional<std::string> LanguageParser::CodeOf(engine::SystemLanguage language) {
  using L = engine::SystemLanguage;
  switch (language) {
    case L::English: return "EN";
    case L::German: return "DE";
    case L::Italian: return "IT";
    case L::Spanish: return "ES";
    case L::Portuguese: return "PT";
    case L::French: return "FR";
    case L::Chinese:
    case L::ChineseSimplified:
    case L::ChineseTraditional: return "CN";
    case L::Japanese: return "JA";
    case L::Russian: return "RU";
    case L::Korean: return "KO";
    case L::Arabic: return "AR";
    case L::Turkish: return "TR";
    case L::Vietnamese: return "VI";
    case L::Danish: return "DA";
    case L::Polish: return "PL";
    case L::Norwegian: return "NB";
    default: return std::nullopt;
  }
}

std::string LanguageParser::CurrentButtonText(const std::string& textsKey, const std::string& currentText) {
  const std::optional<nlohmann::json> value = Acs::AcsParseData::GetElementData(textsKey + "/" + currentText);
  if (!value || !value->is_object()) return "";
  std::map<std::string, std::string> texts;
  for (const char* code : CODES)
    if (const auto it = value->find(code); it != value->end() && it->is_string()) texts[code] = it->get<std::string>();
  const std::optional<std::string> device = CodeOf(engine::Device::Language());
  if (device && texts.count(*device)) return texts[*device];
  return texts.count("EN") ? texts["EN"] : "";
}
