#pragma once

#include "panels/AbstractInfoPanelController.h"
#include "panels/AbstractSwipeClose.h"

// Swipe-to-close for an information panel; placed on the panel's drag area.
class ClosePanel : public AbstractSwipeClose {
 public:
  engine::Ref<AbstractInfoPanelController> panelController;
  engine::Ref<engine::RectTransform> panel;

 protected:
  std::vector<engine::RectTransform*> Moved() const override;
  void Close() override;
};
