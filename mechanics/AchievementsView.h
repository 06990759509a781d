#pragma once
// Shows one achievement: its description, and its icon once it is unlocked.

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mechanics/Achievement.h"

class AchievementsView : public engine::Component {
 public:
  engine::Ref<engine::Image> achievemntsImage;
  std::shared_ptr<Achievement> achievement;
  engine::Ref<engine::Text> description;

  void ReplaceImageAchievements();
  // Shows another achievement from now on.
  void Show(std::shared_ptr<Achievement> shown);

 protected:
  void OnCreate() override;
  void OnEnable() override;
};
