#include "globe/NightmodeButton.h"

#include "ui/SoundPlayer.h"

void NightmodeButton::OnButtonClicked() {
  if (nightModeAsset) nightModeAsset->SetNightmodeActive(!nightModeAsset->IsNightmodeActive());
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOpenClick();
}
