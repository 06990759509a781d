#include "engine/audio/SpokenForms.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Culture.h"
#include "engine/Resources.h"
#include "tests/harness/TempDir.h"

namespace {

TEST(SpokenFormsTest, ShownFormsAreReplacedLongestFirstAndNeverInsideAWord) {
  testing_support::TempDir temp;
  temp.Write("Spoken/JA.txt", "首都\tしゅと\n首都は\tしゅとわ\n東京\tとーきょー\n");
  temp.Write("Spoken/AR.txt", "عاصمة\tعَاصِمَة\nالعاصمة\tالْعَاصِمَةُ\nكبير\tكَبِير\n");
  engine::Resources::SetRoots(temp.Path(), temp.Path());
  const struct {
    const char *text, *code, *spoken;
  } CASES[] = {
      {"首都は東京です。", "JA", "しゅとわとーきょーです。"},
      {"日本の首都", "JA", "日本のしゅと"},  // a word without a form stays
      {"العاصمة: القاهرة", "AR", "الْعَاصِمَةُ: القاهرة"},
      {"مدينة كبيرة وكبير كبير", "AR", "مدينة كبيرة وكبير كَبِير"},  // never inside a longer word
      {"首都", "KO", "首都"},                               // no forms for the language
      {"", "JA", ""},
  };
  for (const auto& [text, code, spoken] : CASES) EXPECT_EQ(engine::SpokenForms::Apply(text, code), spoken) << text;
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(SpokenFormsTest, NoKanjiOfAShippedJapaneseTextReachesTheVoice) {
  const std::filesystem::path assets = std::filesystem::path(TERRELLA_ASSETS_DIR) / "Resources";
  engine::Resources::SetRoots(assets, assets);
  std::vector<std::string> texts;
  std::istringstream words(Read(assets / "Languages/JA.txt"));
  for (std::string line; std::getline(words, line);)
    if (const auto colon = line.find(": "); colon != std::string::npos) texts.push_back(line.substr(colon + 2));
  const auto achievements = nlohmann::json::parse(Read(assets / "Achievements.json"));
  texts.push_back(achievements["popup_title"]["JA"]);
  for (const auto& achievement : achievements["achievements"]) texts.push_back(achievement["description"]["JA"]);
  const auto objects = nlohmann::json::parse(Read(assets / "DefaultObjectsInfo/JA.json"));
  for (const auto& item : objects["items"]) {
    texts.push_back(item.value("name", ""));
    texts.push_back(item.value("description", ""));
  }
  ASSERT_GT(texts.size(), 400u);
  for (const std::string& text : texts) {
    const std::u32string spoken = engine::DecodeUtf8(engine::SpokenForms::Apply(text, "JA"));
    const bool kanji = std::any_of(spoken.begin(), spoken.end(), [](char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; });
    EXPECT_FALSE(kanji) << text << "\n→ " << engine::EncodeUtf8(spoken)
                        << "\n(node tools/speech/make_spoken.mjs reads the shipped texts again)";
  }
}

}  // namespace
