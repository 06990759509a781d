/*
 * Copies the achievement's description into the text widget and swaps in its icon once it is
 * unlocked, whether that happened before the view was shown or happens while it is enabled.
 */
#include "mechanics/AchievementsView.h"

#include "engine/ui/Sprite.h"

void AchievementsView::OnCreate() {
  if (!achievement) return;
  if (description) description->text = achievement->description;
  if (achievement->IsUnlocked()) ReplaceImageAchievements();
}

void AchievementsView::OnEnable() {
  if (!achievement) return;
  // An unlock while the view was hidden shows the next time it opens.
  if (achievement->IsUnlocked()) ReplaceImageAchievements();
  ListenWhileEnabled(achievement->onUnlocked, [this] { ReplaceImageAchievements(); });
}

void AchievementsView::ReplaceImageAchievements() {
  // An achievement without an icon keeps the sprite the image already has.
  if (achievemntsImage && achievement && !achievement->icon.empty())
    achievemntsImage->sprite = engine::Sprite::FromTexture(achievement->icon, achievement->icon, {});
}

void AchievementsView::Show(std::shared_ptr<Achievement> shown) {
  achievement = std::move(shown);
  // Null is accepted: the view then holds no achievement, and the widgets stay as they are.
  if (!achievement) return;
  if (description) description->text = achievement->description;
  if (achievement->IsUnlocked()) ReplaceImageAchievements();
}
