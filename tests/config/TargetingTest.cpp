#include <httplib.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "config/GCCconfigsHandler.h"
#include "config/LumoParseJsonConfig.h"
#include "config/StartUp.h"
#include "config/targeting/AcsFontsChanger.h"
#include "config/targeting/AcsObjectSwitcher_Int.h"
#include "config/targeting/AcsObjectSwitcher_String.h"
#include "config/targeting/AcsRegionTextChanger.h"
#include "config/targeting/AcsToggleController.h"
#include "config/targeting/AcsValueComponents.h"
#include "config/targeting/RegionalACSParser.h"
#include "engine/Bidi.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "localization/AcsTextChanger.h"
#include "localization/ArabicText.h"
#include "tests/harness/ConfigFiles.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/LoopbackServer.h"

using namespace engine;
using namespace TargetingAcs;
using namespace AcsInspectorParse;
using nlohmann::json;

namespace {

json Document() {
  json doc = testing_support::ServiceDocument("served");
  doc["balance"]["config"].update(json::parse(R"({
    "priorityFontType": {"default": 0, "US": 1, "SA": 2},
    "badge": {"default": 2, "US": -100},
    "season": {"US": "festive"},
    "page": {"default": 5, "FR": 0},
    "greeting": {"default": "hello", "CN": "welcome"},
    "texts": {"hello": {"EN": "Hello", "DE": "Hallo"}, "welcome": {"EN": "Welcome", "CN": "欢迎"}, "bare": {"DE": "Nur"}},
    "broken": {"default": "many"}
  })"));
  doc["offers"] = {{"error", nullptr}, {"version", "served"}, {"config", json::parse(R"({
    "show_tip": true, "close_style": "cross", "tip_delay": 3, "tip_title": "Did you know?",
    "tip_text": {"EN": "The Nile is long", "ZH": "尼罗河很长", "AR": "نهر النيل طويل"}
  })")}};
  return doc;
}

class TargetingTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server.Routes().Post("/api/v1/get-config", [this](const httplib::Request&, httplib::Response& res) {
      res.status = serve ? 200 : 500;
      res.set_content(Document().dump(), "application/json");
    });
    server.Start();
  }
  void TearDown() override {
    unsetenv("LC_ALL");
    EngineTest::TearDown();
  }
  // A new run on a device of that locale, with the document applied and start-up ended.
  void Start(const char* locale, bool served = true) {
    serve = served;
    setenv("LC_ALL", locale, 1);
    Restart();
    Device::Configure(DataDir(), "");
    testing_support::WriteConfigFiles(Temp(), testing_support::DefaultAppConfig(server.Url()),
                                      testing_support::DefaultStorageConfig());
    SceneObject::Create("LumoConfigsParser")->AddComponent<LumoConfigsParser::LumoParseJsonConfig>();
    SceneObject::Create("GameControlCenter")->AddComponent<GCCconfigsHandler>();
    ASSERT_TRUE(StepUntil([] { return GCCconfigsHandler::S().EndInit.IsOpen(); }, 10));
    StartUp::Ended().Open();
  }
  template <class T>
  T* Add(const std::string& path, std::function<void(T&)> configure = nullptr) {
    SceneObject* o = SceneObject::Create("target");
    o->SetActive(false);
    o->AddComponent<Text>()->text = "design";
    T* component = o->AddComponent<T>();
    if constexpr (std::is_base_of_v<BaseParser, T>) component->pathToRegionTexts = path;
    else component->acsDataKey = path;
    if (configure) configure(*component);
    o->SetActive(true);
    Step(2);
    return component;
  }
  static std::string TextOf(Component* c) { return c->Owner().GetComponent<Text>()->text; }
  bool Logged(const std::string& start) {
    for (const LogEntry& entry : Logs().Entries())
      if (entry.text.rfind(start, 0) == 0) return true;
    return false;
  }

  bool serve = true;
  testing_support::LoopbackServer server;
};

TEST_F(TargetingTest, RegionalValuesFollowTheDeviceCountry) {
  struct Case {
    const char* locale;
    const char* region;
    const char* font;
    const char* greeting;
  };
  for (const Case& c : {Case{"en_US.UTF-8", "US", "DejaVu Serif", "Hello"}, {"de_DE.UTF-8", "DE", "", "Hallo"},
                        {"zh_CN.UTF-8", "CN", "", "欢迎"}, {"tr_TR.UTF-8", "TR", "", "Hello"}, {"C", "EN", "", "Hello"}}) {
    Start(c.locale);
    EXPECT_EQ(RegionalACSParser::GetRegion(), c.region);
    auto* fonts = Add<AcsFontsChanger>("", [](AcsFontsChanger& f) {
      f.acsFonts = {{0, ""}, {1, "DejaVu Serif"}, {2, "Noto Kufi Arabic"}};
    });
    EXPECT_EQ(fonts->Owner().GetComponent<Text>()->font, c.font) << c.locale;
    EXPECT_EQ(TextOf(Add<AcsRegionTextChanger>("greeting")), c.greeting) << c.locale;
  }
}

TEST_F(TargetingTest, ObjectsAndTogglesFollowTheChosenNumberOrKey) {
  Start("en_US.UTF-8");
  std::vector<SceneObject*> badges;
  auto* ints = Add<AcsObjectSwitcher_Int>("badge", [&](AcsObjectSwitcher_Int& s) {
    for (int i = 0; i < 3; ++i) {
      badges.push_back(SceneObject::Create("badge"));
      AcsGO_Int unit;
      unit.ElemNumber = i;
      unit.object = badges.back();
      s.sceneObjects.push_back(unit);
    }
  });
  EXPECT_TRUE(badges[0]->ActiveSelf() && badges[1]->ActiveSelf() && badges[2]->ActiveSelf()) << "-100 shows all";
  int priority = 0;
  EXPECT_TRUE(ints->TryGetPriority(priority));
  EXPECT_EQ(priority, -100);
  SceneObject* festive = SceneObject::Create("festive");
  SceneObject* plain = SceneObject::Create("plain");
  Add<AcsObjectSwitcher_String>("season", [&](AcsObjectSwitcher_String& s) {
    s.sceneObjects = {{festive, "festive"}, {plain, "default"}};
  });
  EXPECT_TRUE(festive->ActiveSelf());
  EXPECT_FALSE(plain->ActiveSelf());

  // France reads the page 0, which no toggle has: the first one is chosen.
  for (const auto& [locale, chosen] : {std::pair{"fr_FR.UTF-8", 0}, {"de_DE.UTF-8", -1}}) {
    Start(locale);
    SceneObject* group = SceneObject::Create("group");
    auto* toggles = group->AddComponent<ToggleGroup>();
    toggles->allowSwitchOff = true;
    std::vector<Toggle*> made;
    std::vector<SceneObject*> pages;
    Add<AcsToggleController>("page", [&](AcsToggleController& c) {
      c.toggleGroup = toggles;
      for (int number : {3, 4, 4}) {
        made.push_back(SceneObject::Create("toggle")->AddComponent<Toggle>());
        pages.push_back(SceneObject::Create("page"));
        AcsToggleObject entry;
        entry.ElemNumber = number;
        entry.Toggle = made.back();
        entry.ObjToActivate = {pages.back()};
        c.toggleObjects.push_back(entry);
      }
    });
    EXPECT_TRUE(Logged("Toggles have the same number: 4"));
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(made[i]->IsOn(), i == chosen) << locale << " " << i;
      EXPECT_EQ(pages[i]->ActiveSelf(), i == chosen) << locale << " " << i;
    }
  }
}

TEST_F(TargetingTest, OfferValuesShowTextsAndObjects) {
  Start("zh_CN.UTF-8");
  EXPECT_EQ(TextOf(Add<AcsTextChanger>("tip_text")), "尼罗河很长") << "Chinese reads the member ZH";
  EXPECT_EQ(TextOf(Add<AcsTextChanger>("absent")), "design") << "an absent value leaves the label";
  std::string raised;
  Add<AcsCustomDataSet>("tip_title", [&](AcsCustomDataSet& c) {
    c.OnSetStringEvent.Subscribe([&](const std::string& t) { raised = t; });
  });
  EXPECT_EQ(raised, "Did you know?");
  SceneObject* cross = SceneObject::Create("cross");
  SceneObject* text = SceneObject::Create("text");
  Add<AcsEnableObject>("close_style", [&](AcsEnableObject& e) {
    e.objectKeys[0].object = cross;
    e.objectKeys[1].object = text;
  });
  EXPECT_TRUE(cross->ActiveSelf()) << "the key Cross matches cross";
  EXPECT_FALSE(text->ActiveSelf());
  SceneObject* banner = SceneObject::Create("banner");
  banner->SetActive(false);
  Add<AcsBoolEnable>("show_tip", [&](AcsBoolEnable& b) { b.obj = {banner}; });
  EXPECT_TRUE(banner->ActiveSelf());
  SceneObject* late = SceneObject::Create("late");
  late->SetActive(false);
  Add<AcsTimer>("tip_delay", [&](AcsTimer& t) { t.obj = {late}; });
  Step(60 * 2);
  EXPECT_FALSE(late->ActiveSelf());
  Step(60 * 2);
  EXPECT_TRUE(late->ActiveSelf()) << "three seconds of game time later";

  Start("ar_SA.UTF-8");
  auto* arabic = Add<AcsTextChanger>("tip_text");
  Step();
  ASSERT_NE(arabic->Owner().GetComponent<LocalizeSpace::ArabicText>(), nullptr);
  EXPECT_EQ(TextOf(arabic), Bidi::MarkVisual(Bidi::ShapeArabic("نهر النيل طويل", false, false)));
}

TEST_F(TargetingTest, WithoutTheServedDocumentEveryComponentFallsBack) {
  Start("en_US.UTF-8", false);
  auto* fonts = Add<AcsFontsChanger>("", [](AcsFontsChanger& f) { f.acsFonts = {{0, "DejaVu Sans"}, {1, "DejaVu Serif"}}; });
  EXPECT_EQ(fonts->Owner().GetComponent<Text>()->font, "DejaVu Sans");
  EXPECT_TRUE(Logged("Exception occurred with target: priorityFontType with message: "));
  EXPECT_EQ(TextOf(Add<AcsRegionTextChanger>("greeting")), "");
  EXPECT_TRUE(Logged("Exception occurred with: greeting with message: "));
  EXPECT_TRUE(Logged("Path to Acs container was invalid : texts + default"));
  SceneObject* banner = SceneObject::Create("banner");
  Add<AcsBoolEnable>("show_tip", [&](AcsBoolEnable& b) { b.obj = {banner}; });
  EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(TargetingTest, ValuesOfTheWrongKindFallBackWithOneLine) {
  Start("de_DE.UTF-8");
  auto* fonts = Add<AcsFontsChanger>("", [](AcsFontsChanger& f) {
    f.pathToFont = "broken";
    f.acsFonts = {{0, "DejaVu Sans"}};
  });
  EXPECT_EQ(fonts->Owner().GetComponent<Text>()->font, "DejaVu Sans");
  EXPECT_TRUE(Logged("Exception occurred with target: broken with message: 'many' is not a whole number"));
  Logs().Clear();
  Add<AcsFontsChanger>("", [](AcsFontsChanger& f) { f.pathToFont = ""; });
  EXPECT_TRUE(Logged("Path is null or Empty"));
  EXPECT_EQ(TextOf(Add<AcsRegionTextChanger>("bare")), "") << "no German member under default, no English";
}

}  // namespace
