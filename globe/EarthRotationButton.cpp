#include "globe/EarthRotationButton.h"

#include "ui/SoundPlayer.h"

namespace Earth::Rotation {

void EarthRotationButton::OnStart() { ShowState(); }

void EarthRotationButton::ShowState() {
  if (!staticRotation || !image) return;
  image->sprite = staticRotation->IsRotationLocked() ? playSprite : pauseSprite;
}

void EarthRotationButton::OnButtonClicked() {
  if (!staticRotation) return;
  staticRotation->SetRotationLocked(!staticRotation->IsRotationLocked());
  ShowState();
  if (SoundPlayer* player = SoundPlayer::Instance()) {
    if (staticRotation->IsRotationLocked() && buttonWithSound)
      player->PlayCloseClick();
    else
      player->PlayOpenClick();
  }
}

}  // namespace Earth::Rotation
