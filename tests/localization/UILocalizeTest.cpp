#include "engine/SceneObject.h"
#include "localization/Localizator.h"
#include "localization/UILocalize.h"
#include "tests/harness/EngineTest.h"

using namespace engine;
using namespace LocalizeSpace;

namespace {

class UILocalizeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Temp().Write("Resources/Languages.txt", "EN\nRU\n");
    Temp().Write("Resources/Languages/EN.txt", "title: GLOBE OF THE WORLD\ntwo: first\\nsecond\n");
    Temp().Write("Resources/Languages/RU.txt", "title: ГЛОБУС МИРА\ntwo: первая\\nвторая\n");
    SceneObject* o = SceneObject::Create("Localizator");
    localizator = o->AddComponent<Localizator>();
  }
  UILocalize* Label(const std::string& key, UILocalize::Capitalization mode = UILocalize::Capitalization::None) {
    SceneObject* o = SceneObject::Create("label");
    o->SetActive(false);
    text = o->AddComponent<Text>();
    auto* binding = o->AddComponent<UILocalize>();
    binding->Key = key;
    binding->Capitalize = mode;
    binding->DefaultSize = 20;
    o->SetActive(true);
    Step();
    return binding;
  }
  Localizator* localizator = nullptr;
  Text* text = nullptr;
};

TEST_F(UILocalizeTest, WritesTheWordAndFollowsTheLanguage) {
  Label("two");
  EXPECT_EQ(text->text, "first\nsecond");
  EXPECT_EQ(text->fontSize, 20);
  localizator->SetLanguage("RU");
  EXPECT_EQ(text->text, "первая\nвторая");
}

TEST_F(UILocalizeTest, CaseModes) {
  Label("title", UILocalize::Capitalization::ToSentenceCase);
  EXPECT_EQ(text->text, "Globe of the world");
  Label("title", UILocalize::Capitalization::ToTitleCase);
  EXPECT_EQ(text->text, "Globe Of The World");
  Label("title", UILocalize::Capitalization::ToLowerCase);
  localizator->SetLanguage("RU");
  EXPECT_EQ(text->text, "глобус мира");
}

TEST_F(UILocalizeTest, AnUnknownKeyTakesTheFirstKeyForGood) {
  UILocalize* binding = Label("missing");
  EXPECT_EQ(text->text, "GLOBE OF THE WORLD");
  EXPECT_EQ(binding->Key, "title");
  localizator->SetLanguage("RU");
  EXPECT_EQ(text->text, "ГЛОБУС МИРА");
}

TEST_F(UILocalizeTest, LocalizeToStringLeavesTheLabelAlone) {
  SceneObject* o = SceneObject::Create("formatted");
  o->SetActive(false);
  text = o->AddComponent<Text>();
  text->text = "kept";
  auto* binding = o->AddComponent<UILocalize>();
  binding->Key = "title";
  binding->LocalizeToString = true;
  o->SetActive(true);
  Step();
  EXPECT_EQ(text->text, "kept");
  EXPECT_EQ(binding->LocalizedString, "GLOBE OF THE WORLD");
}

TEST_F(UILocalizeTest, WithoutALabelItReportsAndStaysOff) {
  SceneObject::Create("bare")->AddComponent<UILocalize>();
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "No Text component on object: bare"));
}

}  // namespace
