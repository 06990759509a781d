/*
 * Reacts to each unlock in a fixed order: raise the stored count, report it, fill the pop-up, then
 * open it.
 */
#include "mechanics/AchievementsListener.h"

#include "engine/PrefStore.h"
#include "services/analytics/EventManager.h"

int AchievementsListener::CountCompletedAchievements() { return engine::PrefStore::GetInt(COUNT_ACHIEMEVENTS, 0); }

void AchievementsListener::SetCountCompletedAchievements(int count) {
  engine::PrefStore::SetInt(COUNT_ACHIEMEVENTS, count);
  engine::PrefStore::Save();
}

void AchievementsListener::OnEnable() {
  // Each handler holds its own shared pointer, so the achievement stays alive as long as the
  // handler does.
  for (const auto& achievement : Achievements)
    if (achievement)
      ListenWhileEnabled(achievement->onUnlocked, [this, achievement] { UnlockAchievements(achievement); });
}

void AchievementsListener::UnlockAchievements(const std::shared_ptr<Achievement>& achievement) {
  // The count reads as 0 when nothing is stored, so the first unlock reports "1".
  const int count = CountCompletedAchievements() + 1;
  SetCountCompletedAchievements(count);
  SendAnalytics(count);
  if (popupView) popupView->Show(achievement);
  if (AchievemntsPopup) AchievemntsPopup->ShowView();
}

void AchievementsListener::SendAnalytics(int countCompletedAchievements) {
  AnalyticsManager::EventManager::LogEventWithData(EVENT, {{KEY_EVENT, std::to_string(countCompletedAchievements)}});
}
