#include "panels/CloseSearchPanel.h"

std::vector<engine::RectTransform*> CloseSearchPanel::Moved() const {
  std::vector<engine::RectTransform*> moved;
  if (headSearchPanel) moved.push_back(headSearchPanel.Get());
  if (bodySearchPanel) moved.push_back(bodySearchPanel.Get());
  return moved;
}

void CloseSearchPanel::Prepare() {
  if (!bodySearchPanel) return;
  bodySearchPanel->offsetMin = {0, 0};
  bodySearchPanel->offsetMax = {0, 0};
}

void CloseSearchPanel::Close() {
  if (searchPanelView) searchPanelView->SetActive(false);
}
