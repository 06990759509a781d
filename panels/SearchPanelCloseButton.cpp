#include "panels/SearchPanelCloseButton.h"

namespace UI::Search {

void SearchPanelCloseButton::OnButtonClicked() {
  StopRoutine(clear_);
  clear_ = StartRoutine(Clear());
}

engine::Routine SearchPanelCloseButton::Clear() {
  co_await engine::RealSeconds(DELAY);
  if (searchString) {
    searchString->SetText("");
    searchString->Focus();  // the next word typed goes into the emptied field
  }
  clear_ = 0;
}

}  // namespace UI::Search
