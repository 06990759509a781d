#include "mechanics/AchievementTick.h"

void AchievementTick::OnEnable() {
  Show();
  if (achievement) ListenWhileEnabled(achievement->onUnlocked, [this] { Show(); });
}

void AchievementTick::Show() {
  if (image) image->sprite = achievement && achievement->IsUnlocked() ? doneSprite : todoSprite;
}
