#include "mechanics/Achievements.h"

#include "engine/PerRun.h"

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
  for (const SelectionSource& source : selectionSources)
    selections_.push_back(source([this](const std::string& name) { ValidateAchiemevents(name); }));
}

void Achievements::OnDisable() { selections_.clear(); }

void Achievements::ValidateAchiemevents(const std::string& state) {
  for (Property<bool>* stat : stats_) {
    if (!stat || stat->Key() != state) continue;
    onUnlockAnyAchievements().Raise(state);
    stat->SetValue(true);
  }
}
