/*
 * Builds the achievements and their flags from one JSON text. The flags come first, as Boolean
 * properties of a single view model, because each condition then watches one of them by key. All
 * conditions share that model through `asset.flags`, so setting a flag there is what reaches the
 * achievements. A missing required field or a wrong JSON type leaves as an exception, and no
 * partly filled asset is returned.
 */
#include "mechanics/AchievementsAsset.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Json.h"

namespace {

using nlohmann::json;

std::string InLanguage(const json& texts, const std::string& code) {
  // A language without its own text falls back to "EN"; a text with neither makes `at` throw.
  if (texts.contains(code)) return texts.at(code).get<std::string>();
  return texts.at("EN").get<std::string>();
}

ComparableOperatorType OperatorOf(const std::string& name) {
  static const std::map<std::string, ComparableOperatorType> OPERATORS{
      {"IsEqualTo", ComparableOperatorType::IsEqualTo},
      {"IsNotEqualTo", ComparableOperatorType::IsNotEqualTo},
      {"IsHigherThan", ComparableOperatorType::IsHigherThan},
      {"IsLowerThan", ComparableOperatorType::IsLowerThan}};
  const auto found = OPERATORS.find(name);
  if (found == OPERATORS.end()) throw std::invalid_argument("unknown operator " + name);
  return found->second;
}

}  // namespace

AchievementsAsset AchievementsAsset::Parse(const std::string& text, const std::string& languageCode) {
  const json document = engine::Json::Parse(text);
  if (document.is_discarded()) throw std::invalid_argument("the achievements asset is not JSON (or nested too deep)");
  AchievementsAsset asset;
  asset.flags = std::make_shared<ViewModel>();
  for (const json& flag : document.at("flags")) asset.flags->Add(flag.get<std::string>(), TypeVariant::Boolean);
  asset.popupTitle = InLanguage(document.at("popup_title"), languageCode);
  asset.panelTitle = InLanguage(document.at("panel_title"), languageCode);
  for (const json& entry : document.at("achievements")) {
    const std::string rule = entry.value("rule", "AllTrue");
    // Any rule text other than "OnceTrue" gives AllTrue, as a missing one does.
    auto achievement = std::make_shared<Achievement>(entry.at("id").get<std::string>(),
                                                     entry.at("name").get<std::string>(),
                                                     rule == "OnceTrue" ? ConditionRule::OnceTrue : ConditionRule::AllTrue);
    achievement->icon = entry.value("icon", "");
    achievement->description = InLanguage(entry.at("description"), languageCode);
    // A condition with only a flag means "equal to True", the text form a Boolean property has
    // when set.
    for (const json& condition : entry.at("conditions"))
      achievement->AddCondition(std::make_unique<Condition>(asset.flags, condition.at("flag").get<std::string>(),
                                                            OperatorOf(condition.value("operator", "IsEqualTo")),
                                                            condition.value("target", "True")));
    asset.achievements.push_back(std::move(achievement));
  }
  // Raised only after every condition is built, so whatever they connected to this event hears it.
  asset.flags->onDeserialized.Raise();
  return asset;
}
