#pragma once

#include "engine/ui/TextInput.h"
#include "ui/AbstractButton.h"

namespace UI::Search {

// Clears the search field a moment after the press (real time), which shows every result again.
class SearchPanelCloseButton : public AbstractButton {
 public:
  static constexpr float DELAY = 0.1f;
  engine::Ref<engine::TextInput> searchString;

  void OnButtonClicked() override;

 private:
  engine::Routine Clear();
  engine::RoutineId clear_ = 0;
};

}  // namespace UI::Search
