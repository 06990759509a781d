#include "mechanics/Achievements.h"

#include "engine/PerRun.h"
#include "globe/CountrySelector.h"
#include "globe/EarthDetail_ClickOnGlobe.h"

namespace {
struct AchievementsState {
  engine::Event<const std::string&> onUnlockAnyAchievements;
};
}  // namespace

engine::Event<const std::string&>& Achievements::onUnlockAnyAchievements() {
  return engine::PerRun<AchievementsState>().onUnlockAnyAchievements;
}

void Achievements::OnCreate() {
  stats_.clear();
  if (!targetStats) return;
  for (const auto& achievement : achievements)
    if (achievement) stats_.push_back(targetStats->GetBoolean(achievement->AchievementName()));
}

void Achievements::OnEnable() {
  auto validate = [this](const std::string& name) { ValidateAchiemevents(name); };
  auto& tap = EarthDetail_ClickOnGlobe::S();
  ListenWhileEnabled(tap.onSelectAnimal, validate);
  ListenWhileEnabled(tap.SelectGlobeObject, validate);
  ListenWhileEnabled(CountrySelector::onSelectCountry(), validate);
}

void Achievements::ValidateAchiemevents(const std::string& state) {
  for (Property<bool>* stat : stats_) {
    if (!stat || stat->Key() != state) continue;
    onUnlockAnyAchievements().Raise(state);
    stat->SetValue(true);
  }
}
