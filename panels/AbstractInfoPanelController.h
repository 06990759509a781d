#pragma once
// The base of the information panel controllers: opening and closing, and the search result
// buttons whose clicks open this panel (at most one of them highlighted).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "panels/SearchPanelElementView.h"

class AbstractInfoPanelController : public engine::Component {
 public:
  // Opens the panel for a tapped scene object's name or a result's default name.
  virtual void ShowPanel(const std::string& name) = 0;
  virtual void ClosePanel() = 0;
  // Takes over the buttons: a click opens this panel with the result and highlights it.
  virtual void SetSearchPanelButtonsAction(const std::vector<engine::Ref<UI::Search::SearchPanelElementView>>& buttons);
  // Lets go of every held button.
  virtual void RemoveButtonsListeners();

  void DisableCurrentSelection();
  void SetCurrentlySelected(UI::Search::SearchPanelElementView& newSelectedElementView);
  const std::vector<engine::Ref<UI::Search::SearchPanelElementView>>& SearchButtonsWithAction() const {
    return searchButtonsWithAction;
  }

 protected:
  std::vector<engine::Ref<UI::Search::SearchPanelElementView>> searchButtonsWithAction;
  engine::Ref<UI::Search::SearchPanelElementView> currentlySelectedElementView;

 private:
  std::vector<engine::Subscription> buttonSubscriptions_;
};
