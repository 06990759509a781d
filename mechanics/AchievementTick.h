#pragma once
// Ticks a task off: its image shows `doneSprite` once the achievement behind it is unlocked,
// `todoSprite` until then.

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "mechanics/Achievement.h"

class AchievementTick : public engine::Component {
 public:
  std::shared_ptr<Achievement> achievement;
  engine::Ref<engine::Image> image;
  engine::SpriteRef todoSprite, doneSprite;

 protected:
  void OnEnable() override;

 private:
  void Show();
};
