#include "localization/AcsTextChanger.h"

#include <nlohmann/json.hpp>

#include "config/targeting/AcsParseData.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "localization/ArabicText.h"
#include "localization/XmlLocalizator.h"

namespace AcsInspectorParse {

std::optional<std::string> AcsTextChanger::CodeOf(engine::SystemLanguage language) {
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
    case L::ChineseTraditional: return "ZH";
    case L::Japanese: return "JA";
    case L::Russian: return "RU";
    case L::Korean: return "KO";
    case L::Arabic: return "AR";
    case L::Turkish: return "TR";
    case L::Danish: return "DA";
    case L::Polish: return "PL";
    case L::Norwegian: return "NB";
    default: return std::nullopt;
  }
}

void AcsTextChanger::SetValue(const std::string& path) {
  engine::Text* label = Owner().GetComponent<engine::Text>();
  std::string code = CodeOf(GameDev::Localizator::Localizator::S().DebugLanguage).value_or("EN");
  if (auto device = CodeOf(engine::Device::Language())) code = *device;
  const std::optional<nlohmann::json> value = AcsParseData::GetElementData(path);
  if (!value || value->is_null() || (value->is_string() && value->get<std::string>().empty())) return;
  auto member = [&](const std::string& name) {
    const auto it = value->is_object() ? value->find(name) : value->end();
    return value->is_object() && it != value->end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  if (code == "AR") {
    Owner().AddComponent<LocalizeSpace::ArabicText>()->Text = member("AR");
    return;
  }
  if (label) label->text = member(code);
}

}  // namespace AcsInspectorParse
