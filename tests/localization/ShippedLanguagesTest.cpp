// The language resources that ship: every listed language has every word, in both forms.

#include "engine/SceneObject.h"
#include "localization/Localizator.h"
#include "tests/harness/EngineTest.h"

using namespace engine;
using namespace LocalizeSpace;

namespace {

class ShippedLanguagesTest : public testing_support::EngineTest {
 protected:
  ApplicationOptions Options() const override {
    ApplicationOptions options = EngineTest::Options();
    options.resourcesRoot = std::filesystem::path(TERRELLA_ASSETS_DIR) / "Resources";
    return options;
  }
  Localizator* Make(int parser) {
    SceneObject* o = SceneObject::Create("Localizator");
    o->SetActive(false);
    auto* l = o->AddComponent<Localizator>();
    l->ParserIndex = parser;
    o->SetActive(true);
    return l;
  }
};

TEST_F(ShippedLanguagesTest, EveryLanguageHasEveryWordInBothForms) {
  Localizator* files = Make(0);
  Localizator* table = Make(1);
  const std::vector<std::string> languages = files->Languages();
  ASSERT_GE(languages.size(), 14u);
  for (const std::string& code : languages) {
    Logs().Clear();
    files->SetLanguage(code);
    table->SetLanguage(code);
    EXPECT_EQ(files->CurrentLanguage(), code);
    EXPECT_EQ(Logs().Count(LogLevel::Warning) + Logs().Count(LogLevel::Error), 0) << code;
    for (std::size_t i = 0; i < files->LocalizedWords.size(); ++i) {
      const KeyWord& word = files->LocalizedWords[i];
      EXPECT_FALSE(word.Word.empty()) << code << " " << word.Key;
      EXPECT_EQ(table->GetWord(word.Key), word.Word) << code << " " << word.Key;
      if (code != "EN" && i < files->DefaultWords.size()) {
        EXPECT_NE(word.Word, files->DefaultWords[i].Word) << code << " " << word.Key << " is translated";
      }
    }
    EXPECT_EQ(files->LocalizedWords.size(), files->DefaultWords.size()) << code;
  }
}

}  // namespace
