// The texts of the shipped configuration document and of the achievements: every offered
// language finds its own line under the code its reader looks it up by.

#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "config/targeting/LanguageParser.h"
#include "localization/AcsTextChanger.h"
#include "localization/Localizator.h"

namespace {

using engine::SystemLanguage;
using CodeOf = std::function<std::optional<std::string>(SystemLanguage)>;

const SystemLanguage OFFERED[] = {
    SystemLanguage::English, SystemLanguage::Russian,  SystemLanguage::German,   SystemLanguage::French,
    SystemLanguage::Italian, SystemLanguage::Spanish,  SystemLanguage::Portuguese, SystemLanguage::Turkish,
    SystemLanguage::ChineseSimplified, SystemLanguage::Japanese, SystemLanguage::Korean, SystemLanguage::Danish,
    SystemLanguage::Polish, SystemLanguage::Norwegian, SystemLanguage::Arabic};

nlohmann::json Read(const std::string& path) {
  std::ifstream file(std::string(TERRELLA_ASSETS_DIR) + "/" + path);
  return nlohmann::json::parse(file);
}

// Every object with an English text member is a text by language: each offered language has
// its own, translated one.
void ExpectEveryLanguage(const nlohmann::json& value, const std::string& where, const CodeOf& codeOf) {
  if (value.is_object() && value.contains("EN") && value["EN"].is_string()) {
    for (SystemLanguage language : OFFERED) {
      const std::optional<std::string> code = codeOf(language);
      const std::string name = engine::SystemLanguageName(language);
      ASSERT_TRUE(code) << where << ": " << name << " has no code";
      ASSERT_TRUE(value.contains(*code)) << where << ": no " << *code;
      EXPECT_FALSE(value[*code].get<std::string>().empty()) << where << " " << *code;
      if (*code != "EN") {
        EXPECT_NE(value[*code], value["EN"]) << where << " " << *code << " is translated";
      }
    }
    return;
  }
  if (value.is_structured())
    for (const auto& [key, member] : value.items()) ExpectEveryLanguage(member, where + "/" + key, codeOf);
}

TEST(ShippedConfigTextsTest, EveryTextHasEveryOfferedLanguage) {
  const nlohmann::json config = Read("StreamingAssets/default_storage_config.json");
  // The tips' pages are read by the text changer, the headings through the region texts.
  ExpectEveryLanguage(config["offers"]["config"], "offers", AcsInspectorParse::AcsTextChanger::CodeOf);
  ExpectEveryLanguage(config["balance"]["config"]["texts"], "texts", LanguageParser::CodeOf);
  ExpectEveryLanguage(Read("Resources/Achievements.json"), "achievements",
                      [](SystemLanguage language) { return LocalizeSpace::LanguageCodeOf(language); });
}

}  // namespace
