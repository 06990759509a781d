#pragma once
// The achievements panel's controller: opens the list of achievements and closes it, letting
// go of the search selection and of the pointer.

#include <string>

#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "panels/AbstractInfoPanelController.h"
#include "ui/AbstractCanvasView.h"

class AchievementsPanel : public AbstractInfoPanelController {
 public:
  engine::Ref<engine::CanvasGroup> maximizePopup;
  engine::Ref<AbstractCanvasView> panelView;

  void ShowPanel(const std::string& name) override;
  void ClosePanel() override;
};
