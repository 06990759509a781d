#include "ui/SoundButton.h"

void SoundButton::OnButtonClicked() {
  SoundPlayer* player = SoundPlayer::Instance();
  if (!player) return;
  switch (audiotype) {
    case AudioType::Open: player->PlayOneShot(player->clickOpenAudioClip, 1); break;
    case AudioType::Close: player->PlayOneShot(player->clickCloseAudioClip, 1); break;
    case AudioType::Custom:
      if (!audioclip.path.empty()) player->PlayOneShot(audioclip, 1);
      break;
  }
}
