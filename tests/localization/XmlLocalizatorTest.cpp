#include "config/LumoParseJsonConfig.h"
#include "engine/Device.h"
#include "localization/XmlLocalizator.h"
#include "tests/harness/EngineTest.h"

using namespace engine;
using XmlLocalizator = GameDev::Localizator::Localizator;

namespace {

constexpr const char* MAIN_FILE = R"(<body>
  <Languages><English tag="en"/><Russian tag="ru"/><Arabic tag="ar"/></Languages>
  <Text>
    <Line text="close"><en>Close</en><ru>Закрыть</ru><ar>إغلاق</ar></Line>
    <Line text="search"><en>Search</en><ru>Поиск</ru></Line>
    <Line text="search"><en>Find</en><ru>Найти</ru><fr>Chercher</fr></Line>
    <Line text="blank"><en></en></Line>
  </Text>
</body>)";

class XmlLocalizatorTest : public testing_support::EngineTest {
 protected:
  void Prepare(const std::string& device, std::vector<std::string> tokens = {"EN", "RU", "AR"}) {
    Device::Configure(DataDir(), device);
    LumoAppParamsInside& params = LumoAppParamsInside::Get();
    params.availableLanguages = std::move(tokens);
    params._loaded = true;
  }
  bool Logged(const std::string& message) {
    for (const LogEntry& entry : Logs().Entries())
      if (entry.text == message) return true;
    return false;
  }
};

TEST_F(XmlLocalizatorTest, BracketedKeysTakeTheDeviceLanguage) {
  Temp().Write("Resources/loc.xml", MAIN_FILE);
  struct Case {
    const char* device;
    const char* expected;
  };
  for (const Case& c : {Case{"Russian", "«Закрыть» or «Найти»"}, {"Arabic", "«إغلاق» or «Find»"},
                        {"German", "«Close» or «Find»"}}) {
    Restart();
    Prepare(c.device);
    EXPECT_EQ(XmlLocalizator::Localize("«[close]» or «[search]»"), c.expected) << c.device;
  }
  EXPECT_EQ(XmlLocalizator::Localize("no keys here"), "no keys here");
  EXPECT_EQ(XmlLocalizator::GetString("blank"), "blank");
  EXPECT_EQ(XmlLocalizator::Localize("[unknown]"), "String 'unknown' not found (dl: True)");
  EXPECT_TRUE(Logged("Localizator: String 'unknown' not found (dl: True)"));
}

TEST_F(XmlLocalizatorTest, BrokenBracketsStayAsTheyAre) {
  Temp().Write("Resources/loc.xml", MAIN_FILE);
  Prepare("English");
  const std::pair<const char*, const char*> cases[] = {
      {"[close", "[close"},
      {"[[close]]", "[Close]"},
      {"[a [close] b]", "[a Close b]"},
      {"[close]-[close]", "Close-Close"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(XmlLocalizator::Localize(source), expected) << source;
}

TEST_F(XmlLocalizatorTest, FurtherFilesFillOnlyWhatIsEmpty) {
  Temp().Write("Resources/loc.xml", MAIN_FILE);
  Temp().Write("Resources/user_loc.xml", R"(<body><Text>
    <Line text="close"><en>Shut</en><ru>Закрой</ru></Line>
    <Line text="search"><ar>بحث</ar></Line>
    <Line text="extra"><en>Extra</en></Line></Text></body>)");
  Temp().Write("Resources/fake_update_loc.xml", "<nobody/>");
  Prepare("Arabic");
  XmlLocalizator::Init();
  EXPECT_EQ(XmlLocalizator::GetString("close", SystemLanguage::English), "Close");
  EXPECT_EQ(XmlLocalizator::GetString("search", SystemLanguage::Arabic), "بحث");
  EXPECT_EQ(XmlLocalizator::GetString("extra"), "Extra");
  EXPECT_TRUE(Logged("Localizator: <body> tag in user_loc file could not found!"));
}

TEST_F(XmlLocalizatorTest, AFileThatIsNotAsDescribedEmptiesTheTable) {
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "resource 'loc' is missing"},
      {"<body><Languages><English tag='en'/>", "loc: "},
      {"<body><Text/></body>", "loc: no <Languages> element"},
      {"<body><Languages><Klingon tag='kl'/></Languages><Text/></body>", "loc: 'Klingon' is no language"},
      {"<body><Languages><English/></Languages><Text/></body>", "loc: the language English has no tag"},
      {"<body><Languages><English tag='x'/><Russian tag='x'/></Languages><Text/></body>", "loc: the tag 'x' is declared twice"},
  };
  for (const auto& [file, message] : cases) {
    Restart();
    if (file) Temp().Write("Resources/loc.xml", file);
    else std::filesystem::remove(ResourcesDir() / "loc.xml");
    Prepare("English");
    XmlLocalizator::Init();
    EXPECT_TRUE(XmlLocalizator::IsInited());
    EXPECT_TRUE(XmlLocalizator::GetStrings().empty());
    bool found = false;
    for (const LogEntry& entry : Logs().Entries())
      found |= entry.text.rfind(std::string("Localizator: Can't load loc file! (") + message, 0) == 0;
    EXPECT_TRUE(found) << message;
  }
  Restart();
  Temp().Write("Resources/loc.xml", "<top/>");
  Prepare("English");
  XmlLocalizator::Init();
  EXPECT_TRUE(Logged("Localizator: <body> tag in loc file could not found!"));
}

TEST_F(XmlLocalizatorTest, TheDefaultLanguageComesFromTheTokens) {
  struct Case {
    const char* device;
    std::vector<std::string> tokens;
    SystemLanguage language;
    const char* message;
  };
  const Case cases[] = {
      {"Russian", {"EN", "RU"}, SystemLanguage::Russian, "Localizator: Default Language is Russian"},
      {"German", {"EN", "RU"}, SystemLanguage::English, "Localizator: Inconsistent: Can set English"},
      {"French", {"RU", "DE"}, SystemLanguage::Russian, "Localizator: Inconsistent: Can't set English, get first"},
      {"ChineseTraditional", {"EN", "CN"}, SystemLanguage::Chinese, "Localizator: Default Language is Chinese"},
      {"English", {"en", "EN"}, SystemLanguage::English, "Localizator: Language token en is invalid!"},
  };
  for (const Case& c : cases) {
    Restart();
    Prepare(c.device, c.tokens);
    XmlLocalizator::SetLanguages(c.tokens);
    EXPECT_EQ(XmlLocalizator::S().defaultLanguage, c.language) << c.device;
    EXPECT_TRUE(XmlLocalizator::S().DefLangLoaded);
    EXPECT_TRUE(Logged(c.message)) << c.message;
  }
  XmlLocalizator::SetLanguages(std::string("Russian;Nowhere"));
  EXPECT_FALSE(XmlLocalizator::S().DefLangLoaded);
  EXPECT_TRUE(Logged("Localizator: Can't parse languages string!"));
}

TEST_F(XmlLocalizatorTest, WithoutTheConfigurationTheDefaultLanguageIsNone) {
  Temp().Write("Resources/loc.xml", MAIN_FILE);
  Device::Configure(DataDir(), "Russian");
  XmlLocalizator::Init();
  EXPECT_FALSE(XmlLocalizator::S().DefLangLoaded);
  EXPECT_TRUE(Logged("Localizator: Can't load default language!"));
  EXPECT_EQ(XmlLocalizator::GetString("close"), "Закрыть");
}

}  // namespace
