#include "panels/SearchButton.h"

#include "engine/SceneManager.h"

void SearchButton::OnStart() {
  if (isInstantiation) {
    searchPanelView = engine::FindObjectOfType<UI::Search::SearchPanelView>(true);
    button = GetComponent<engine::Button>();
    if (searchPanelView) headSearchPanel = &searchPanelView->Owner();
  }
  if (headSearchPanel) headGroup_ = headSearchPanel->GetComponent<engine::CanvasGroup>();
}

void SearchButton::ChangeSearchPanel(bool state) {
  if (!headGroup_ && headSearchPanel) headGroup_ = headSearchPanel->GetComponent<engine::CanvasGroup>();
  if (headGroup_) headGroup_->alpha = state ? 1 : 0;
  if (headSearchPanel) headSearchPanel->SetActive(state);
  if (searchPanelView) searchPanelView->SetActive(state);
}
