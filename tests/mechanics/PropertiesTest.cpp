#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "engine/Device.h"
#include "engine/PrefStore.h"
#include "engine/SceneObject.h"
#include "mechanics/B64X.h"
#include "mechanics/PrefStoreHelper.h"
#include "mechanics/PrefStoreSaveLoadHandler.h"
#include "mechanics/PropertySetter.h"
#include "mechanics/ViewModel.h"
#include "mechanics/ViewModelSaveActivator.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

TEST(PropertiesTest, ChangesAreAnnouncedAsTextThenTypedAndAnUnchangedTextSaysNothing) {
  ViewModel model;
  SerializedProperty& count = model.Add("count", TypeVariant::Integer);
  EXPECT_EQ(count.Value(), "0");
  EXPECT_EQ(model.Add("flag", TypeVariant::Boolean).Value(), "False");
  Property<int>* typed = model.GetInteger("count");
  std::vector<std::string> heard;
  count.onValueChanged.Subscribe([&](const std::string& text) { heard.push_back("text " + text); });
  typed->onValueChanged.Subscribe([&](int value) { heard.push_back("int " + std::to_string(value)); });
  typed->SetValue(3);
  heard.clear();
  typed->SetValue(3);
  count.SetValue("3");
  EXPECT_TRUE(heard.empty());
  typed->SetValue(4);
  // The typed view subscribed first (at creation), so it speaks before later listeners.
  EXPECT_EQ(heard, (std::vector<std::string>{"int 4", "text 4"}));
}

TEST(PropertiesTest, TextFormsReadBackAndRefuseWhatIsNotTheirType) {
  for (const auto& [value, text] : {std::pair{0.1f, "0.1"}, {1.0f / 3, "0.3333333"}, {1e-5f, "1E-05"}, {12.0f, "12"},
                                    {-2.5f, "-2.5"}}) {
    EXPECT_EQ(PropertyText::Format(value), text);
    EXPECT_FLOAT_EQ(PropertyText::Parse<float>(text), value);
  }
  EXPECT_TRUE(PropertyText::Parse<bool>("  tRUe "));
  EXPECT_FALSE(PropertyText::Parse<bool>("FALSE"));
  EXPECT_EQ(PropertyText::Parse<int>(" +42 "), 42);
  EXPECT_EQ(PropertyText::Parse<int>("-7"), -7);
  for (const char* bad : {"abc", "", "1.5", "99999999999"}) EXPECT_THROW(PropertyText::Parse<int>(bad), std::invalid_argument) << bad;
  EXPECT_THROW(PropertyText::Parse<bool>("yes"), std::invalid_argument);

  ViewModel model;
  SerializedProperty& count = model.Add("count", TypeVariant::Integer);
  // The typed view reads the new text as it announces it, so the writer hears the error too.
  EXPECT_THROW(count.SetValue("abc"), std::invalid_argument);
  EXPECT_THROW(model.GetInteger("count")->Value(), std::invalid_argument);
  EXPECT_EQ(count.Value(), "abc") << "reading leaves the text as it is";
}

TEST(PropertiesTest, LookUpsAndExports) {
  ViewModel model;
  model.Add("flag", TypeVariant::Boolean);
  model.Add("speed", TypeVariant::Float);
  EXPECT_EQ(model.GetBoolean("missing"), nullptr);
  EXPECT_THROW(model.GetFloat("flag"), std::logic_error);
  model.GetFloat("speed")->SetValue(0.5f);
  EXPECT_EQ(model.GetRawData(), (ViewModel::RawData{{"flag", "False"}, {"speed", "0.5"}}));
  model.SetRawData({{"flag", "True"}, {"unknown", "1"}});
  EXPECT_TRUE(model.GetBoolean("flag")->Value());
  model.Add("flag", TypeVariant::Boolean);
  EXPECT_THROW(model.GetRawData(), std::logic_error) << "keys must be unique";
}

TEST(B64XTest, ScramblesWithTheKeyAndRefusesWhatIsNotBase64) {
  EXPECT_EQ(B64X::Encrypt("abc", "k"), "CgkI");  // 0x61^0x6b, 0x62^0x6b, 0x63^0x6b
  for (const char* text : {"", "a", "ab", "Ünïcödé 日本語", "long enough to walk the key more than once"})
    EXPECT_EQ(B64X::Decrypt(B64X::Encrypt(text, "device-7f3a"), "device-7f3a"), text);
  EXPECT_EQ(B64X::Encrypt("abc", ""), "YWJj") << "an empty key scrambles nothing";
  for (const char* bad : {"abc", "a===", "!!!!", "YW=j"}) EXPECT_THROW(B64X::Decrypt(bad, "k"), std::invalid_argument) << bad;
}

class StoredPropertiesTest : public testing_support::EngineTest {
 protected:
  std::shared_ptr<ViewModel> Stats() {
    auto model = std::make_shared<ViewModel>();
    model->Add("killCount", TypeVariant::Integer);
    model->Add("deathCount", TypeVariant::Integer);
    return model;
  }
};

TEST_F(StoredPropertiesTest, EntriesAreScrambledPlainOnesMigrateAndOtherDevicesAreNotRead) {
  PrefStoreHelper::SetString("name", "value");
  EXPECT_FALSE(PrefStore::HasKey("name")) << "no key in the clear";
  EXPECT_TRUE(PrefStoreHelper::HasKey("name"));
  EXPECT_EQ(PrefStoreHelper::GetString("name", ""), "value");

  PrefStore::SetString("old", "plain");
  PrefStore::SetInt("oldCount", 5);
  EXPECT_TRUE(PrefStoreHelper::HasKey("old"));
  EXPECT_EQ(PrefStoreHelper::GetString("old", ""), "plain");
  EXPECT_EQ(PrefStoreHelper::GetInt("oldCount", 0), 5);
  EXPECT_FALSE(PrefStore::HasKey("old"));
  EXPECT_FALSE(PrefStore::HasKey("oldCount"));
  EXPECT_EQ(PrefStoreHelper::GetString("old", ""), "plain") << "now read from the scrambled entry";

  PrefStore::SetString(B64X::Encrypt("elsewhere", "another device"), B64X::Encrypt("x", "another device"));
  EXPECT_EQ(PrefStoreHelper::GetString("elsewhere", "default"), "default");
  PrefStore::SetString(B64X::Encrypt("broken", Device::UniqueIdentifier()), "not base64!");
  EXPECT_THROW(PrefStoreHelper::GetString("broken", ""), std::invalid_argument);
}

TEST_F(StoredPropertiesTest, AViewModelSavesWhenItsActivatorIsDisabledAndLoadsInTheNextRun) {
  auto stats = Stats();
  SceneObject* object = SceneObject::Create("Stats");
  object->SetActive(false);
  auto* handler = object->AddComponent<PrefStoreSaveLoadHandler>();
  handler->targetViewModel = stats;
  object->AddComponent<DisabledViewModelSaveActivator>()->viewModelSaveLoadHandler = handler;
  int changes = 0;
  stats->GetInteger("killCount")->onValueChanged.Subscribe([&](int) { ++changes; });
  object->SetActive(true);
  EXPECT_EQ(changes, 0) << "nothing stored yet: nothing changes";
  stats->GetInteger("killCount")->SetValue(3);
  object->SetActive(false);

  Restart();
  auto next = Stats();
  next->GetInteger("deathCount")->SetValue(9);  // no entry for it: keeps its text
  PrefStore::DeleteKey(B64X::Encrypt("deathCount", Device::UniqueIdentifier()));
  SceneObject* again = SceneObject::Create("Stats");
  again->SetActive(false);
  again->AddComponent<PrefStoreSaveLoadHandler>()->targetViewModel = next;
  again->SetActive(true);
  EXPECT_EQ(next->GetInteger("killCount")->Value(), 3);
  EXPECT_EQ(next->GetInteger("deathCount")->Value(), 9);
}

TEST_F(StoredPropertiesTest, ADamagedStoredValueKeepsItsTextAndTheOthersLoad) {
  const auto scrambled = [](const std::string& text) { return B64X::Encrypt(text, Device::UniqueIdentifier()); };
  std::ifstream rows(std::string(TERRELLA_TESTS_DIR) + "/mechanics/inputs/damaged-stored-values.tsv");
  std::string row;
  while (std::getline(rows, row)) {
    if (row.empty() || row[0] == '#') continue;
    const std::string key = row.substr(0, row.find('\t')), stored = row.substr(row.find('\t') + 1);
    auto model = std::make_shared<ViewModel>();
    model->Add("found_lion", TypeVariant::Boolean);
    model->Add("count", TypeVariant::Integer).SetValue("4");
    model->Add("speed", TypeVariant::Float);
    const std::string before = model->GetRawData().at(key);
    PrefStore::DeleteAll();
    PrefStore::SetString(scrambled(key), scrambled(stored));
    PrefStore::SetString(scrambled(key == "speed" ? "count" : "speed"), scrambled(key == "speed" ? "7" : "2.5"));
    SceneObject* object = SceneObject::Create("Stats");
    object->SetActive(false);
    object->AddComponent<PrefStoreSaveLoadHandler>()->targetViewModel = model;
    object->SetActive(true);
    EXPECT_EQ(model->GetRawData().at(key), before) << row;
    EXPECT_EQ(model->GetRawData().at(key == "speed" ? "count" : "speed"), key == "speed" ? "7" : "2.5") << row;
  }
  PrefStore::DeleteAll();
  PrefStore::SetString(scrambled("found_lion"), "not base64!");
  auto model = std::make_shared<ViewModel>();
  model->Add("found_lion", TypeVariant::Boolean);
  SceneObject* object = SceneObject::Create("Stats");
  object->SetActive(false);
  object->AddComponent<PrefStoreSaveLoadHandler>()->targetViewModel = model;
  object->SetActive(true);
  EXPECT_FALSE(model->GetBoolean("found_lion")->Value());
  EXPECT_TRUE(Logs().Contains("the stored value of \"found_lion\" is damaged, it keeps its text: not Base64"));
}

TEST_F(StoredPropertiesTest, ADamagedStoredValueIsNamedByItsKeyNeverShown) {
  // Zero bytes unscramble to the key they were scrambled with: the device's id, repeated.
  const std::string zeros(750'000, 'A');
  PrefStore::SetString(B64X::Encrypt("count", Device::UniqueIdentifier()), zeros);
  auto model = std::make_shared<ViewModel>();
  model->Add("count", TypeVariant::Integer).SetValue("4");
  SceneObject* object = SceneObject::Create("Stats");
  object->SetActive(false);
  object->AddComponent<PrefStoreSaveLoadHandler>()->targetViewModel = model;
  object->SetActive(true);
  EXPECT_EQ(model->GetInteger("count")->Value(), 4);
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "the stored value of \"count\" is damaged"));
  for (const LogEntry& entry : Logs().Entries()) {
    EXPECT_EQ(entry.text.find(Device::UniqueIdentifier()), std::string::npos) << entry.text.substr(0, 200);
    EXPECT_LT(entry.text.size(), 1000u);
  }
}

TEST_F(StoredPropertiesTest, TheDemonstrationCountsPressesAndSaysSo) {
  auto* setter = SceneObject::Create("Setter")->AddComponent<PropertySetter>();
  setter->targetStats = Stats();
  Step();
  PressAt({10, 10});
  Step();
  EXPECT_TRUE(Logs().Contains("Property with key killCount is updated. Current value: 1"));
}

}  // namespace
