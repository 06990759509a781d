#pragma once
// Raises the flag named after what the user finds: a tapped animal or landmark, a selected
// country. Conditions watching the flags unlock the achievements.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "mechanics/Achievement.h"
#include "mechanics/ViewModel.h"

class Achievements : public engine::Component {
 public:
  std::vector<std::shared_ptr<Achievement>> achievements;
  std::shared_ptr<ViewModel> targetStats;

  // Raised with the name of every selection that matches an achievement's flag.
  static engine::Event<const std::string&>& onUnlockAnyAchievements();

  const std::vector<Property<bool>*>& Stats() const { return stats_; }
  void ValidateAchiemevents(const std::string& state);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  std::vector<Property<bool>*> stats_;
};
