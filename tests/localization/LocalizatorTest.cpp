#include "engine/SceneObject.h"
#include "localization/CsvParser.h"
#include "localization/Localizator.h"
#include "localization/WebLanguageParser.h"
#include "tests/harness/EngineTest.h"

using namespace engine;
using namespace LocalizeSpace;

namespace {

class LocalizatorTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Temp().Write("Resources/Languages.txt", "EN\nRU\nCN\nKO\nAR\n");
    Temp().Write("Resources/Languages/EN.txt", "close: Close\nopen: Open\nsearch: Search\n");
    Temp().Write("Resources/Languages/RU.txt", "close: Закрыть\nopen: Открыть\nsearch: Поиск\n");
    Temp().Write("Resources/Languages/CN.txt", "close: 关闭\nopen: 打开\nsearch: 搜索\n");
  }
  // A service on an inactive object, configured, then created.
  Localizator* Make(std::function<void(Localizator&)> configure = nullptr) {
    SceneObject* o = SceneObject::Create("Localizator");
    o->SetActive(false);
    auto* l = o->AddComponent<Localizator>();
    if (configure) configure(*l);
    o->SetActive(true);
    return l;
  }
};

TEST_F(LocalizatorTest, TheLanguageFollowsTheDeviceAndFallsBackToEnglish) {
  struct Case {
    const char* device;
    const char* code;
  };
  for (const Case& c : {Case{"ChineseTraditional", "CN"}, {"Russian", "RU"}, {"Arabic", "AR"}, {"Swedish", "EN"}, {"Danish", "EN"}}) {
    Restart();
    Device::Configure(DataDir(), c.device);
    Localizator* l = Make();
    EXPECT_EQ(l->CurrentLanguage(), c.code) << c.device;
    EXPECT_TRUE(l->IsInited());
  }
}

TEST_F(LocalizatorTest, LookUpsIgnoreCaseAndAbsentKeysAreEmpty) {
  Device::Configure(DataDir(), "Russian");
  std::vector<std::string> events;
  Localizator::OnLanguageChanged().Subscribe([&](Localizator& l, const LanguageChangedArgs& args) {
    events.push_back(args.Language() + ":" + l.GetWord("close"));
  });
  Localizator* l = Make();
  EXPECT_EQ(events, std::vector<std::string>{"RU:Закрыть"}) << "raised once, after the words are in place";
  EXPECT_EQ(l->GetWord("CLOSE"), "Закрыть");
  EXPECT_EQ(l->GetWord("missing"), "");
  EXPECT_TRUE(l->HasKey("Search"));
  l->SetLanguage("cn");  // a code in another case is not a listed code
  EXPECT_EQ(l->CurrentLanguage(), "EN");
  l->SetLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(l->GetWord("open"), "打开");
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(LocalizatorTest, GetWordInitializesFirstUnlessCustomInitialization) {
  SceneObject* o = SceneObject::Create("l");
  o->SetActive(false);
  auto* lazy = o->AddComponent<Localizator>();
  EXPECT_EQ(lazy->GetWord("open"), "Open") << "initializes on first use";
  Restart();
  int events = 0;
  Localizator::OnLanguageChanged().Subscribe([&](Localizator&, const LanguageChangedArgs&) { ++events; });
  Localizator* custom = Make([](Localizator& l) { l.isCustomInitialize = true; });
  EXPECT_FALSE(custom->IsInited());
  EXPECT_EQ(custom->GetWord("open"), "");
  EXPECT_EQ(events, 0);
  EXPECT_EQ(custom->CurrentLanguage(), "EN");
}

TEST_F(LocalizatorTest, TheKoreanFontOnlyForKorean) {
  Device::Configure(DataDir(), "Korean");
  Temp().Write("Resources/Languages/KO.txt", "close: 닫기\nopen: 열기\nsearch: 검색\n");
  Localizator* l = Make();
  Text label;
  label.font = "DejaVu Sans";
  l->UpdateFontIfNeed(label);
  EXPECT_EQ(label.font, l->koreanFont);
  l->SetLanguage("CN");
  label.font = "DejaVu Sans";
  l->UpdateFontIfNeed(label);
  EXPECT_EQ(label.font, "DejaVu Sans");
}

class WordFileTest : public LocalizatorTest {
 protected:
  Localizator* LoadRussian(const std::string& ru) {
    Temp().Write("Resources/Languages/RU.txt", ru);
    Device::Configure(DataDir(), "Russian");
    return Make();
  }
};

TEST_F(WordFileTest, LinesBecomeKeysAndWords) {
  Temp().Write("Resources/Languages/EN.txt", "a: b\ntime: first: second\n'quoted': 'word'\nx:: y\n''both'': ''two''\n");
  Localizator* l = LoadRussian("a: b\ntime: first: second\n'quoted': 'word'\nx:: y\n''both'': ''two''\n");
  EXPECT_EQ(l->GetWord("time"), "first: second");
  EXPECT_EQ(l->GetWord("quoted"), "word");
  EXPECT_EQ(l->GetWord("x"), "y") << "a run of colons collapses";
  EXPECT_EQ(l->GetWord("'both'"), "'two'") << "only one apostrophe comes off each end";
}

TEST_F(WordFileTest, AFormatErrorEndsTheLoadKeepingWhatCameBefore) {
  Localizator* l = LoadRussian("close: Закрыть\nopen:\nsearch: Поиск\n");
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Incorrect file format!\nopen: #1 (file: RU.txt)"));
  EXPECT_EQ(l->GetWord("close"), "Закрыть");
  EXPECT_EQ(l->GetWord("search"), "");
  Restart();
  Localizator* crlf = LoadRussian("close: Закрыть\r\n\r\nopen: Открыть\r\n");
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Incorrect file format!\n #1 (file: RU.txt)")) << "a lone CR line";
  EXPECT_EQ(crlf->GetWord("close"), "Закрыть");
}

TEST_F(WordFileTest, MissingWordsGetPlaceholdersAndDuplicatesGo) {
  Temp().Write("Resources/Languages/EN.txt", "a: 1\nb: 2\nc: 3\nd: 4\n");
  Localizator* l = LoadRussian("a: один\nb: два\nb: дубль\n");
  EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "Key dublicate! 'b' / 'b'"));
  EXPECT_TRUE(Logs().Contains(LogLevel::Info, "Key 'b' was removed!"));
  EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "Mismatch of entries count:\nDefault language (EN) = 4 / Current language (RU) = 2"));
  EXPECT_EQ(l->GetWord("b"), "два");
  EXPECT_EQ(l->GetWord("c"), "ERROR!");
  EXPECT_EQ(l->GetWord("d"), "ERROR!");
}

TEST_F(WordFileTest, ALanguageWithoutItsFileGetsTheDefaultWords) {
  std::filesystem::remove(ResourcesDir() / "Languages/CN.txt");
  Device::Configure(DataDir(), "Chinese");
  Localizator* l = Make();
  EXPECT_EQ(l->CurrentLanguage(), "CN");
  EXPECT_EQ(l->GetWord("close"), "Close");
  EXPECT_TRUE(Logs().Contains(LogLevel::Info, "No localization file CN.txt"));
  EXPECT_TRUE(Logs().Contains(LogLevel::Info, "Load default language EN.txt"));
}

TEST_F(WordFileTest, TheLanguageListKeepsAnEmptyCodeForALoneCR) {
  Temp().Write("Resources/Languages.txt", "EN\r\n\r\nRU\r\n");
  Localizator* l = Make();
  EXPECT_EQ(l->Languages(), (std::vector<std::string>{"EN", "", "RU"}));
}

class TableTest : public LocalizatorTest {
 protected:
  Localizator* Load(const std::string& table, const char* device, const std::string& debug = "") {
    Temp().Write("Resources/localization.txt", table);
    Device::Configure(DataDir(), device);
    Localizator::DebugLanguage() = debug;
    return Make([](Localizator& l) { l.ParserIndex = 1; });
  }
};

TEST_F(TableTest, ColumnsPerLanguage) {
  Localizator* l = Load("key\tEN\tru\nclose\tClose\tЗакрыть\nopen\tOpen\tОткрыть\n", "Russian");
  EXPECT_EQ(l->GetWord("open"), "Открыть") << "header codes match ignoring case";
  EXPECT_EQ(l->DefaultWords.size(), 2u);
}

TEST_F(TableTest, CrLfHidesTheLastColumn) {
  Load("key\tEN\tRU\r\nclose\tClose\tЗакрыть\r\n", "Russian");
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "No language: RU in localization file!"));
}

TEST_F(TableTest, AShortRowTakesTheDebugColumnOrFails) {
  const std::string table = "key\tEN\tDE\tRU\nclose\tClose\tSchließen\tЗакрыть\nopen\tOpen\tÖffnen\n";
  Localizator* withDebug = Load(table, "Russian", "DE");
  EXPECT_EQ(withDebug->GetWord("open"), "Öffnen");
  EXPECT_TRUE(Logs().Contains(LogLevel::Info, "Load succsess!"));
  Restart();
  Localizator* without = Load(table, "Russian");
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Failure! No default language!"));
  EXPECT_EQ(without->GetWord("close"), "Закрыть");
  without->SetLanguage("EN");  // after a failed load, the next one runs normally
  EXPECT_EQ(without->GetWord("open"), "Open");
}

}  // namespace
