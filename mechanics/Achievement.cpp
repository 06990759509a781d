/*
 * Keeps one achievement's state and moves it one way, from locked to unlocked. The constructor
 * restores the stored state without raising onUnlocked; afterwards each performed condition runs
 * TryUnlock, which checks the rule and lets Unlock store and announce the result.
 */
#include "mechanics/Achievement.h"

#include "engine/Log.h"
#include "mechanics/PrefStoreHelper.h"

Achievement::Achievement(std::string uniqueId, std::string achievementName, ConditionRule rule)
    : uniqueId_(std::move(uniqueId)), achievementName_(std::move(achievementName)), conditionRule_(rule) {
  isUnlocked_ = RestoreUnlockedState();
}

Condition& Achievement::AddCondition(std::unique_ptr<Condition> condition) {
  Condition& added = *condition;
  unlockConditions_.push_back(std::move(condition));
  performed_.push_back(added.onPerformed.Connect([this] { TryUnlock(); }));
  return added;
}

bool Achievement::RestoreUnlockedState() const {
  const std::string key = UnlockedSaveKey();
  try {
    return PrefStoreHelper::HasKey(key) && PrefStoreHelper::GetInt(key, 0) != 0;
  } catch (const std::exception& error) {
    // Unreadable state counts as locked, so construction goes on.
    engine::Log::Error("achievement \"" + achievementName_ + "\": its stored state is damaged: " + error.what());
    return false;
  }
}

void Achievement::TryUnlock() {
  if (IsAllConditionsPerformedWithRule()) Unlock();
}

void Achievement::Unlock() {
  // A condition may perform again after the unlock; this return keeps the save and the event from
  // being repeated.
  if (isUnlocked_) return;
  isUnlocked_ = true;
  SaveUnlockedState(true);
  onUnlocked.Raise();
}

void Achievement::SaveUnlockedState(bool value) {
  if (uniqueId_.empty()) {
    engine::Log::Error("Achievement '" + achievementName_ + "' wasn't saved! Set 'uniqueId' field.");
    return;
  }
  PrefStoreHelper::SetInt(UnlockedSaveKey(), value ? 1 : 0);
}

bool Achievement::IsAllConditionsPerformedWithRule() const {
  // With no conditions, AllTrue gives true and OnceTrue gives false.
  bool result = conditionRule_ == ConditionRule::AllTrue;
  for (const auto& condition : unlockConditions_) {
    switch (conditionRule_) {
      case ConditionRule::AllTrue:
        if (!(condition->IsPerformed() && result)) return false;
        break;
      case ConditionRule::OnceTrue:
        if (condition->IsPerformed() || result) return true;
        result = false;
        break;
    }
  }
  return result;
}
