#include "engine/Device.h"

#include <cstdlib>

#include "engine/Regex.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

class DeviceTest : public testing_support::EngineTest {};

TEST(LocaleTest, LocaleNamesMapToSystemLanguages) {
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"ru_RU.UTF-8", SystemLanguage::Russian},         {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_TW", SystemLanguage::ChineseTraditional},    {"pt_BR", SystemLanguage::Portuguese},
      {"nb_NO.UTF-8", SystemLanguage::Norwegian},       {"ja_JP", SystemLanguage::Japanese},
      {"ko", SystemLanguage::Korean},                   {"C", SystemLanguage::English},
      {"", SystemLanguage::English},                    {"xx_YY", SystemLanguage::Unknown},
      {"de_DE@euro", SystemLanguage::German},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
  EXPECT_EQ(ParseSystemLanguage("SerboCroatian"), SystemLanguage::SerboCroatian);
  EXPECT_EQ(ParseSystemLanguage("russian"), std::nullopt) << "names are exact";
  EXPECT_STREQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
}

TEST_F(DeviceTest, LanguageFromTheOverrideOrTheEnvironment) {
  EXPECT_EQ(Device::Language(), SystemLanguage::English);  // the fixture's override
  Device::Configure(DataDir(), "ru");
  EXPECT_EQ(Device::Language(), SystemLanguage::Russian);
  Device::Configure(DataDir(), "");
  setenv("LC_ALL", "fr_CA.UTF-8", 1);
  EXPECT_EQ(Device::Language(), SystemLanguage::French);
  EXPECT_EQ(Device::CountryCode(), "CA");
  unsetenv("LC_ALL");
}

TEST_F(DeviceTest, IdentifiersAndVersion) {
  const Regex guid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  EXPECT_TRUE(guid.IsMatch(Device::NewGuid()));
  EXPECT_NE(Device::NewGuid(), Device::NewGuid());
  const std::string id = Device::UniqueIdentifier();
  EXPECT_TRUE(guid.IsMatch(id));
  Restart();
  EXPECT_EQ(Device::UniqueIdentifier(), id) << "stable per installation";
  EXPECT_FALSE(Device::AppVersion().empty());
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
  std::vector<std::string> opened;
  Device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  EXPECT_TRUE(Device::OpenUrl("https://example.org/policy"));
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "--help", "http://x\n-y"})
    EXPECT_FALSE(Device::OpenUrl(bad)) << bad;
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/policy"});
  Device::SetUrlOpener(nullptr);
}

}  // namespace
