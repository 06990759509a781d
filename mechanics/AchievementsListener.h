#pragma once
// Counts each unlocked achievement (stored under "CountCompletedAchievements"), reports it as
// "Challenge.completed" and shows the pop-up.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "mechanics/Achievement.h"
#include "mechanics/AchievementsView.h"
#include "ui/AbstractCanvasView.h"

class AchievementsListener : public engine::Component {
 public:
  static constexpr const char* EVENT = "Challenge.completed";
  static constexpr const char* KEY_EVENT = "Count";
  static constexpr const char* COUNT_ACHIEMEVENTS = "CountCompletedAchievements";

  engine::Ref<AbstractCanvasView> AchievemntsPopup;
  // Shows the achievement just unlocked, when set.
  engine::Ref<AchievementsView> popupView;
  std::vector<std::shared_ptr<Achievement>> Achievements;

  static int CountCompletedAchievements();
  static void SetCountCompletedAchievements(int count);
  void UnlockAchievements(const std::shared_ptr<Achievement>& achievement);
  static void SendAnalytics(int countCompletedAchievements);

 protected:
  void OnEnable() override;
};
