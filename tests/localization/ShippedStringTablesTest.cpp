// The string tables that ship: every key has its own text in every language the build offers,
// and the three files read without an error.

#include <fstream>

#include <nlohmann/json.hpp>

#include "config/LumoParseJsonConfig.h"
#include "localization/XmlLocalizator.h"
#include "tests/harness/EngineTest.h"

using namespace engine;
using XmlLocalizator = GameDev::Localizator::Localizator;

namespace {

class ShippedStringTablesTest : public testing_support::EngineTest {
 protected:
  ApplicationOptions Options() const override {
    ApplicationOptions options = EngineTest::Options();
    options.resourcesRoot = std::filesystem::path(TERRELLA_ASSETS_DIR) / "Resources";
    return options;
  }
};

TEST_F(ShippedStringTablesTest, EveryKeyHasEveryOfferedLanguage) {
  std::ifstream file(std::filesystem::path(TERRELLA_ASSETS_DIR) / "StreamingAssets" / "app_config.json");
  const nlohmann::json config = nlohmann::json::parse(file);
  LumoAppParamsInside::Get().availableLanguages = config["build_params"]["available_languages"];
  LumoAppParamsInside::Get()._loaded = true;
  XmlLocalizator::Init();
  EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
  const auto& strings = XmlLocalizator::GetStrings();
  ASSERT_TRUE(strings.count("settings_title") && strings.count("task_done") && strings.count("update_now"));
  // On an Arabic device a word-file label reads its key here instead.
  std::ifstream words(std::filesystem::path(TERRELLA_ASSETS_DIR) / "Resources" / "Languages" / "EN.txt");
  for (std::string line; std::getline(words, line);) {
    const std::string key = line.substr(0, line.find(':'));
    EXPECT_TRUE(line.empty() || strings.count(key)) << key << " has no line";
  }
  for (const std::string token : config["build_params"]["available_languages"]) {
    const SystemLanguage language = XmlLocalizator::ConvertLanguage(token);
    for (const auto& [key, texts] : strings) {
      ASSERT_TRUE(texts.count(language)) << key << " " << token;
      EXPECT_FALSE(texts.at(language).empty()) << key << " " << token;
      // A key may be an English word ("Animals"); in another language it is an untranslated echo.
      if (language != SystemLanguage::English) {
        EXPECT_NE(texts.at(language), key) << key << " " << token;
      }
    }
  }
}

}  // namespace
