/*
 * Blocks raycasts while the list is open, and drops the current selection before giving the
 * pointer back.
 */
#include "mechanics/AchievementsPanel.h"

void AchievementsPanel::ShowPanel(const std::string&) {
  if (maximizePopup) maximizePopup->blocksRaycasts = true;
  if (panelView) panelView->ShowView();
}

void AchievementsPanel::ClosePanel() {
  DisableCurrentSelection();
  if (maximizePopup) maximizePopup->blocksRaycasts = false;
  if (panelView) panelView->CloseView();
}
