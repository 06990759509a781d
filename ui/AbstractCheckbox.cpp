#include "ui/AbstractCheckbox.h"

#include "ui/SoundPlayer.h"

void AbstractCheckbox::OnStart() { SetStateView(false); }

void AbstractCheckbox::OnButtonClicked() { SetState(!currentState); }

void AbstractCheckbox::SetState(bool state) {
  currentState = state;
  SetStateView(state);
  SetStateAction(state);
  PlaySound(state);
}

void AbstractCheckbox::SetStateView(bool state) {
  if (checkbox) checkbox->sprite = state ? selectedSprite : unselectedSprite;
}

void AbstractCheckbox::PlaySound(bool state) {
  if (!buttonWithSound) return;
  if (SoundPlayer* player = SoundPlayer::Instance()) state ? player->PlayOpenClick() : player->PlayCloseClick();
}
