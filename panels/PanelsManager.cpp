#include "panels/PanelsManager.h"

void PanelsManager::ClosePanels() {
  for (const auto& panel : panels)
    if (panel && panel->Owner().ActiveInHierarchy()) panel->ClosePanel();
}
