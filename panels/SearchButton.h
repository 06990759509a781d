#pragma once
// Opens and closes the search panel: the head shows or hides, and the view opens or closes.

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "panels/SearchPanelView.h"

class SearchButton : public engine::Component {
 public:
  engine::Ref<UI::Search::SearchPanelView> searchPanelView;
  engine::Ref<engine::SceneObject> headSearchPanel;
  // Made at run time: finds the scene's search panel view and takes its own button.
  bool isInstantiation = false;
  engine::Ref<engine::Button> button;

  void ChangeSearchPanel(bool state);

 protected:
  void OnStart() override;

 private:
  engine::Ref<engine::CanvasGroup> headGroup_;
};
