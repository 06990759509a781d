#pragma once
// Raises the flag named after what the user finds: an animal or landmark tapped or found by the
// search, a selected country. Conditions watching the flags unlock the achievements.

#include <functional>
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
  // Where the names of chosen things come from, wired by the scene: each connects the handler
  // it is given and hands back the subscription, kept while this component is enabled.
  using SelectionSource = std::function<engine::Subscription(std::function<void(const std::string&)>)>;
  std::vector<SelectionSource> selectionSources;

  // Raised with the name of every selection that matches an achievement's flag.
  static engine::Event<const std::string&>& onUnlockAnyAchievements();

  const std::vector<Property<bool>*>& Stats() const { return stats_; }
  void ValidateAchiemevents(const std::string& state);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Property<bool>*> stats_;
  std::vector<engine::Subscription> selections_;
};
