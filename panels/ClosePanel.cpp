#include "panels/ClosePanel.h"

std::vector<engine::RectTransform*> ClosePanel::Moved() const {
  if (!panel) return {};
  return {panel.Get()};
}

void ClosePanel::Close() {
  if (panelController) panelController->ClosePanel();
}
