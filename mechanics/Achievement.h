#pragma once
// A reward for discovering: unlocks once its conditions meet its rule, stays unlocked across runs
// (a scrambled store entry under uniqueId + ".isUnlocked") and says so once.

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "mechanics/Condition.h"

enum class ConditionRule : int { AllTrue = 0, OnceTrue = 1 };

class Achievement {
 public:
  Achievement(std::string uniqueId, std::string achievementName, ConditionRule rule);
  Achievement(const Achievement&) = delete;
  Achievement& operator=(const Achievement&) = delete;

  engine::Event<> onUnlocked;
  // The picture shown once unlocked (a texture path) and the text that tells what to find.
  std::string icon;
  std::string description;

  const std::string& AchievementName() const { return achievementName_; }
  const std::string& UniqueId() const { return uniqueId_; }
  std::string UnlockedSaveKey() const { return uniqueId_ + ".isUnlocked"; }
  bool IsUnlocked() const { return isUnlocked_; }
  const std::vector<std::unique_ptr<Condition>>& UnlockConditions() const { return unlockConditions_; }

  // Adds a condition; its performing tries the unlock.
  Condition& AddCondition(std::unique_ptr<Condition> condition);
  bool RestoreUnlockedState() const;
  void TryUnlock();
  void Unlock();
  bool IsAllConditionsPerformedWithRule() const;

 private:
  void SaveUnlockedState(bool value);

  std::string uniqueId_;
  std::string achievementName_;
  ConditionRule conditionRule_;
  bool isUnlocked_ = false;
  std::vector<std::unique_ptr<Condition>> unlockConditions_;
  std::vector<engine::Subscription> performed_;
};
