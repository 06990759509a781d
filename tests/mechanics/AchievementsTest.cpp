#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/PrefStore.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "globe/CountrySelector.h"
#include "mechanics/Achievements.h"
#include "mechanics/AchievementsAsset.h"
#include "mechanics/AchievementsListener.h"
#include "services/analytics/NativeBridge.h"
#include "services/analytics/PluginBridge.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/RecordingPlugin.h"

using namespace engine;

namespace {

class AchievementsTest : public testing_support::EngineTest {
 protected:
  std::shared_ptr<ViewModel> Flags(std::initializer_list<const char*> names) {
    auto flags = std::make_shared<ViewModel>();
    for (const char* name : names) flags->Add(name, TypeVariant::Boolean);
    return flags;
  }
  static std::unique_ptr<Condition> IsTrue(const std::shared_ptr<ViewModel>& flags, const char* key) {
    return std::make_unique<Condition>(flags, key, ComparableOperatorType::IsEqualTo, "True");
  }
};

TEST_F(AchievementsTest, RulesAllTrueAndOnceTrue) {
  auto flags = Flags({"Lion", "Zebra"});
  Achievement all("all", "Savanna", ConditionRule::AllTrue), once("once", "Either", ConditionRule::OnceTrue);
  for (Achievement* a : {&all, &once}) {
    a->AddCondition(IsTrue(flags, "Lion"));
    a->AddCondition(IsTrue(flags, "Zebra"));
  }
  flags->GetBoolean("Lion")->SetValue(true);
  EXPECT_TRUE(once.IsUnlocked());
  EXPECT_FALSE(all.IsUnlocked());
  flags->GetBoolean("Zebra")->SetValue(true);
  EXPECT_TRUE(all.IsUnlocked());
  EXPECT_TRUE(Achievement("empty-all", "x", ConditionRule::AllTrue).IsAllConditionsPerformedWithRule());
  EXPECT_FALSE(Achievement("empty-once", "x", ConditionRule::OnceTrue).IsAllConditionsPerformedWithRule());
}

TEST_F(AchievementsTest, NumberComparisonsAndTheFloatTolerance) {
  auto stats = std::make_shared<ViewModel>();
  stats->Add("count", TypeVariant::Integer);
  stats->Add("share", TypeVariant::Float);
  Condition higher(stats, "count", ComparableOperatorType::IsHigherThan, "10");
  Condition near(stats, "share", ComparableOperatorType::IsEqualTo, "0.3");
  stats->GetInteger("count")->SetValue(10);
  EXPECT_FALSE(higher.IsPerformed());
  stats->GetInteger("count")->SetValue(11);
  EXPECT_TRUE(higher.IsPerformed());
  stats->SerializedProperties()[1]->SetValue("0.3000001");
  EXPECT_TRUE(near.IsPerformed());
  stats->SerializedProperties()[1]->SetValue("0.3001");
  EXPECT_FALSE(near.IsPerformed());
  Condition missing(stats, "gone", ComparableOperatorType::IsEqualTo, "1");
  EXPECT_FALSE(missing.IsPerformed());
  EXPECT_EQ(higher.SelectedComparableOperatorTypeIndex(), 2);
  higher.SelectNextComparableOperatorType();
  EXPECT_EQ(higher.SelectedComparableOperator(), ComparableOperatorType::IsLowerThan);
  higher.SelectNextComparableOperatorType();
  EXPECT_EQ(higher.SelectedComparableOperator(), ComparableOperatorType::IsEqualTo) << "round to the first";
}

TEST_F(AchievementsTest, ASelectionRaisesItsFlagAndAnUnlockIsCountedReportedAndKept) {
  auto plugin = testing_support::RecordingPlugin::Install(AnalyticsManager::AndroidBridge::PLUGIN_CLASS);
  AnalyticsManager::NativeBridge::Use(std::make_unique<AnalyticsManager::AndroidBridge>());
  PrefStore::SetInt(AchievementsListener::COUNT_ACHIEMEVENTS, 4);
  auto flags = Flags({"Japan"});
  auto japan = std::make_shared<Achievement>("achievement.japan", "Japan", ConditionRule::AllTrue);
  japan->AddCondition(IsTrue(flags, "Japan"));
  SceneObject* holder = SceneObject::Create("Achievements");
  holder->SetActive(false);
  auto* achievements = holder->AddComponent<Achievements>();
  achievements->achievements = {japan};
  achievements->targetStats = flags;
  achievements->selectionSources = {
      [](std::function<void(const std::string&)> found) { return CountrySelector::onSelectCountry().Connect(std::move(found)); }};
  holder->AddComponent<AchievementsListener>()->Achievements = {japan};
  holder->SetActive(true);
  int announced = 0;
  Achievements::onUnlockAnyAchievements().Subscribe([&](const std::string&) { ++announced; });

  CountrySelector::onSelectCountry().Raise("Japan");
  CountrySelector::onSelectCountry().Raise("Japan");
  CountrySelector::onSelectCountry().Raise("japan");  // names match exactly
  EXPECT_EQ(announced, 2);
  EXPECT_TRUE(japan->IsUnlocked());
  EXPECT_EQ(AchievementsListener::CountCompletedAchievements(), 5) << "counted once";
  using Map = std::map<std::string, std::string>;
  const Map sent = std::get<Map>(plugin->Calls().back().arguments.back());
  EXPECT_EQ(sent, (Map{{"Count", "5"}}));

  Restart();
  EXPECT_TRUE(Achievement("achievement.japan", "Japan", ConditionRule::AllTrue).IsUnlocked()) << "kept across runs";
  Achievement unnamed("", "Nameless", ConditionRule::AllTrue);
  unnamed.Unlock();
  EXPECT_TRUE(Logs().Contains("Achievement 'Nameless' wasn't saved! Set 'uniqueId' field."));
}

TEST_F(AchievementsTest, TheShippedAchievementsWatchThingsOnTheGlobe) {
  std::ifstream file(std::string(TERRELLA_ASSETS_DIR) + "/Resources/Achievements.json");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::ifstream placed(std::string(TERRELLA_ASSETS_DIR) + "/world/objects.json");
  const nlohmann::json objects = nlohmann::json::parse(placed);
  std::set<std::string> onTheGlobe;
  for (const auto& object : objects.at("objects")) onTheGlobe.insert(object.at("default_name").get<std::string>());
  for (const char* code : {"EN", "RU", "CN", "AR"}) {
    const AchievementsAsset asset = AchievementsAsset::Parse(text, code);
    ASSERT_GE(asset.achievements.size(), 5u);
    for (const auto& achievement : asset.achievements) {
      EXPECT_FALSE(achievement->description.empty()) << achievement->AchievementName() << " " << code;
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(TERRELLA_ASSETS_DIR) / achievement->icon))
          << achievement->icon;
      for (const auto& condition : achievement->UnlockConditions()) EXPECT_FALSE(condition->IsPerformed());
    }
  }
  for (const auto& flag : AchievementsAsset::Parse(text, "EN").flags->GetRawData()) {
    // Raised by a rule, by the night switch, by the game's rounds and by exploring.
    static const std::set<std::string> raisedElsewhere{"Explorer", "Night mode", "Find it: first round",
                                                       "Find it: perfect round", "Find it: every continent",
                                                       "Find it: fifty countries", "Every layer",
                                                       "A country on every continent"};
    if (raisedElsewhere.contains(flag.first)) continue;
    EXPECT_TRUE(onTheGlobe.contains(flag.first)) << flag.first << " is on the globe";
  }
}

}  // namespace
