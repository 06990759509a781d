#include "ui/ReadAloudOffer.h"

#include "ui/ReadAloudButton.h"

void ReadAloudOffer::OnEnable() {
  if (!group) return;
  const bool spoken = ReadAloudButton::SpeaksCurrentLanguage();
  group->alpha = spoken ? 1 : DIMMED;
  group->interactable = spoken;
}
