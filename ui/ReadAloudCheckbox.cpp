#include "ui/ReadAloudCheckbox.h"

#include "ui/ReadAloudButton.h"

void ReadAloudCheckbox::OnStart() {
  // The stored state, shown without a click.
  currentState = ReadAloudButton::IsEnabled();
  SetStateView(currentState);
}

void ReadAloudCheckbox::SetStateAction(bool state) { ReadAloudButton::SetEnabled(state); }
