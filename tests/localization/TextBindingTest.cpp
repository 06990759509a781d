#include "config/LumoParseJsonConfig.h"
#include "engine/Bidi.h"
#include "engine/Device.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "localization/ArabicText.h"
#include "localization/CharExtensions.h"
#include "localization/LanguageSwitcher.h"
#include "localization/LocalizeUIText.h"
#include "localization/LocalizeUITextWithArabicSupport.h"
#include "localization/UILocalize.h"
#include "localization/UpSizeTextToCN.h"
#include "tests/harness/EngineTest.h"

using namespace engine;
using namespace LocalizeSpace;

namespace {

class TextBindingTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Temp().Write("Resources/loc.xml", R"(<body>
      <Languages><English tag="en"/><Russian tag="ru"/><Arabic tag="ar"/></Languages>
      <Text><Line text="settings_title"><en>settings</en><ru>настройки</ru><ar>الإعدادات</ar></Line></Text>
    </body>)");
  }
  void Prepare(const std::string& device) {
    Device::Configure(DataDir(), device);
    LumoAppParamsInside::Get().availableLanguages = {"EN", "RU", "AR"};
    LumoAppParamsInside::Get()._loaded = true;
  }
  // A label of the given width with the text, and the binding T added to it.
  template <class T>
  Text* Label(const std::string& value, float width = 400) {
    SceneObject* o = SceneObject::Create("label");
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetSizeDelta({width, 100});
    auto* label = o->AddComponent<Text>();
    label->text = value;
    label->fontSize = 10;
    o->AddComponent<T>();
    return label;
  }
};

TEST_F(TextBindingTest, ABracketedLabelIsLocalizedOnceInTheDeviceLanguage) {
  Prepare("Russian");
  Text* label = Label<LocalizeUIText>("[settings_title]:");
  label->Owner().GetComponent<LocalizeUIText>()->firstToUpper = true;
  Step(2);
  EXPECT_EQ(label->text, "Настройки:");
  EXPECT_EQ(label->Owner().GetComponent<LocalizeUIText>(), nullptr);
}

TEST_F(TextBindingTest, OnAnArabicDeviceTheLabelIsShapedRightToLeft) {
  Prepare("Arabic");
  Text* label = Label<LocalizeUITextWithArabicSupport>("[settings_title]");
  Step(3);
  EXPECT_EQ(label->text, Bidi::MarkVisual(Bidi::ShapeArabic("الإعدادات", false, false)));
  ASSERT_NE(label->Owner().GetComponent<ArabicText>(), nullptr);
  EXPECT_EQ(label->Owner().GetComponent<ArabicText>()->Text, "الإعدادات");
  Restart();
  Prepare("English");
  label = Label<LocalizeUITextWithArabicSupport>("[settings_title]");
  Step(3);
  EXPECT_EQ(label->text, "settings");
  EXPECT_EQ(label->Owner().GetComponent<ArabicText>(), nullptr);
}

TEST_F(TextBindingTest, ArabicTextWrapsWithTheFirstWordsOnTheFirstLine) {
  // 5 pixels a letter (the fallback layout at size 10): two words fit 50 pixels.
  Text* label = Label<ArabicText>("", 50);
  ArabicText* arabic = label->Owner().GetComponent<ArabicText>();
  arabic->Text = "مرحبا بكم في بيتنا الجميل\nشكرا";
  Step();
  const std::string expected = Bidi::MarkVisual(Bidi::ShapeArabic("مرحبا بكم", false, false)) + "\n" +
                               Bidi::MarkVisual(Bidi::ShapeArabic("في بيتنا", false, false)) + "\n" +
                               Bidi::MarkVisual(Bidi::ShapeArabic("الجميل", false, false)) + "\n" +
                               Bidi::MarkVisual(Bidi::ShapeArabic("شكرا", false, false));
  EXPECT_EQ(label->text, expected);
  // An unchanged frame leaves the label alone; a wider label is shaped again.
  label->text = "untouched";
  Step();
  EXPECT_EQ(label->text, "untouched");
  label->Owner().GetComponent<RectTransform>()->SetSizeDelta({400, 100});
  Step();
  EXPECT_EQ(label->text, Bidi::MarkVisual(Bidi::ShapeArabic("مرحبا بكم في بيتنا الجميل", false, false)) + "\n" +
                             Bidi::MarkVisual(Bidi::ShapeArabic("شكرا", false, false)));
  arabic->Text.clear();
  Step();
  EXPECT_EQ(label->text, "");
}

TEST_F(TextBindingTest, ChineseDevicesGetALargerFont) {
  for (const auto& [device, size] : {std::pair{"ChineseTraditional", 24}, {"Japanese", 20}}) {
    Restart();
    Device::Configure(DataDir(), device);
    SceneObject* o = SceneObject::Create("label");
    o->SetActive(false);
    o->AddComponent<Text>();
    auto* words = o->AddComponent<UILocalize>();
    words->DefaultSize = 20;
    o->AddComponent<UpSizeTextToCN>()->plusSizeFont = 4;
    o->SetActive(true);
    Step();
    EXPECT_EQ(words->DefaultSize, size) << device;
  }
}

TEST_F(TextBindingTest, TheLanguageSwitcherShowsOneGroup) {
  struct Case {
    const char* device;
    std::vector<SystemLanguage> languages;
    bool selected;
  };
  for (const Case& c : {Case{"Arabic", {SystemLanguage::Arabic}, true}, {"English", {SystemLanguage::Arabic}, false},
                        {"Arabic", {}, false}}) {
    Restart();
    Device::Configure(DataDir(), c.device);
    SceneObject* shown = SceneObject::Create("shown");
    SceneObject* other = SceneObject::Create("other");
    SceneObject* o = SceneObject::Create("switcher");
    o->SetActive(false);
    auto* switcher = o->AddComponent<LanguageSwitcher>();
    switcher->languages = c.languages;
    switcher->objectsIfSeledted = {shown};
    switcher->objectIfUnselected = {other};
    o->SetActive(true);
    EXPECT_EQ(shown->ActiveSelf(), c.selected) << c.device;
    EXPECT_EQ(other->ActiveSelf(), !c.selected) << c.device;
  }
}

TEST(CharExtensions, UnicodeBlocks) {
  struct Case {
    char16_t c;
    bool cjk, hangul, arabic;
  };
  for (const Case& c : {Case{u'\u4E2D', true, false, false}, {u'\u3042', false, false, false},
                        {u'\uAC00', false, true, false}, {u'\u0628', false, false, true}, {u'A', false, false, false}}) {
    EXPECT_EQ(CharExtensions::IsCJK(c.c), c.cjk) << int(c.c);
    EXPECT_EQ(CharExtensions::IsHangul(c.c), c.hangul) << int(c.c);
    EXPECT_EQ(CharExtensions::IsArabic(c.c), c.arabic) << int(c.c);
  }
}

}  // namespace
