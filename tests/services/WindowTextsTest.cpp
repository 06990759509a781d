// The texts of the desktop's consent and review windows that ship: every offered language has
// every text, translated.

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Each code is also the name of a file in both text folders.
const char* const LANGUAGES[] = {"EN", "RU", "DE", "FR", "IT", "ES", "PT", "TR",
                                 "CN", "JA", "KO", "DA", "PL", "NB", "AR"};

nlohmann::json Read(const std::string& folder, const std::string& code) {
  std::ifstream file(std::string(TERRELLA_ASSETS_DIR) + "/Resources/" + folder + "/" + code + ".json");
  // With exceptions turned off, a missing or malformed file gives a discarded value, which fails
  // the callers' is_object() check instead of ending the test with a throw.
  return nlohmann::json::parse(file, nullptr, false);
}

TEST(WindowTextsTest, EveryLanguageHasEveryTextTranslated) {
  for (const char* folder : {"Policy", "RateUs"}) {
    const nlohmann::json english = Read(folder, "EN");
    ASSERT_TRUE(english.is_object()) << folder;
    for (const char* code : LANGUAGES) {
      const nlohmann::json texts = Read(folder, code);
      ASSERT_TRUE(texts.is_object()) << folder << "/" << code;
      // English is the reference: its keys, value types and paragraph counts are required of each
      // language.
      for (const auto& [key, value] : english.items()) {
        ASSERT_TRUE(texts.contains(key)) << folder << "/" << code << " " << key;
        const nlohmann::json& text = texts[key];
        EXPECT_EQ(text.type(), value.type()) << folder << "/" << code << " " << key;
        if (text.is_array()) {
          EXPECT_EQ(text.size(), value.size()) << folder << "/" << code << " " << key << ": paragraphs";
        }
        // An empty string, array or object dumps as two characters, so this catches a text that is
        // present but blank.
        EXPECT_FALSE(text.dump().size() <= 2) << folder << "/" << code << " " << key;
        if (std::string(code) != "EN") {
          EXPECT_NE(text, value) << folder << "/" << code << " " << key << " is translated";
        }
      }
    }
  }
  for (const char* code : LANGUAGES) {
    // The ASSERTs above leave the test on a missing file or key, so the files are known to be
    // objects here. Both placeholders must survive translation.
    const std::string question = Read("RateUs", code)["question"];
    EXPECT_NE(question.find("{a}"), std::string::npos) << code;
    EXPECT_NE(question.find("{b}"), std::string::npos) << code;
  }
}

}  // namespace
