#pragma once
// The shipped achievements (assets/Resources/Achievements): each one's id, the flag it is named
// after, its rule, conditions, icon and texts per language, and the flags' view model.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mechanics/Achievement.h"
#include "mechanics/ViewModel.h"

struct AchievementsAsset {
  std::shared_ptr<ViewModel> flags;
  std::vector<std::shared_ptr<Achievement>> achievements;
  std::string popupTitle;  // the pop-up's heading in the language
  std::string panelTitle;  // the list's heading

  // Texts in `languageCode`, else English. Throws std::exception for a malformed asset.
  static AchievementsAsset Parse(const std::string& text, const std::string& languageCode);
};
