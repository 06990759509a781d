#pragma once

#include <vector>

#include "panels/AbstractInfoPanelController.h"

// Closes the open information panels, so that one is open at a time.
class PanelsManager : public engine::Component {
 public:
  std::vector<engine::Ref<AbstractInfoPanelController>> panels;

  // ClosePanel on every listed panel whose scene object is active.
  void ClosePanels();
};
