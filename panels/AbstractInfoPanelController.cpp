#include "panels/AbstractInfoPanelController.h"

void AbstractInfoPanelController::SetSearchPanelButtonsAction(
    const std::vector<engine::Ref<UI::Search::SearchPanelElementView>>& buttons) {
  RemoveButtonsListeners();
  searchButtonsWithAction = buttons;
  for (const auto& button : buttons) {
    if (!button) continue;
    buttonSubscriptions_.push_back(button->SearchResultClicked.Connect([this](const std::string& name) { ShowPanel(name); }));
    buttonSubscriptions_.push_back(button->SearchResultSelected.Connect(
        [this](UI::Search::SearchPanelElementView& view) { SetCurrentlySelected(view); }));
  }
}

void AbstractInfoPanelController::RemoveButtonsListeners() {
  buttonSubscriptions_.clear();
  searchButtonsWithAction.clear();
}

void AbstractInfoPanelController::DisableCurrentSelection() {
  if (!currentlySelectedElementView) return;
  currentlySelectedElementView->SetSelectionState(false);
  currentlySelectedElementView = nullptr;
}

void AbstractInfoPanelController::SetCurrentlySelected(UI::Search::SearchPanelElementView& newSelectedElementView) {
  DisableCurrentSelection();
  currentlySelectedElementView = &newSelectedElementView;
  newSelectedElementView.SetSelectionState(true);
}
