#pragma once
// The current search type: the search it runs and the information panel its results open.

#include <vector>

#include "globe/CountrySelector.h"
#include "panels/AbstractInfoPanelController.h"
#include "panels/SearchPanelController.h"
#include "panels/SearchType.h"
#include "panels/SearchTypeView.h"

namespace UI::Search {

class SearchTypeController : public engine::Component {
 public:
  engine::Ref<SearchPanelController> searchController;
  engine::Ref<SearchTypeView> searchTypeView;
  engine::Ref<AbstractInfoPanelController> objectInfoPanel;
  engine::Ref<AbstractInfoPanelController> countryInfoPanel;
  engine::Ref<AbstractInfoPanelController> animalsInfoPanel;
  engine::Ref<CountrySelector> countrySelector;
  SearchType currentSearchType = SearchType::Objects;

  // Countries, sights and animals replace the search (keeping the query) unless it is already
  // of their kind; the other types only change the buttons' look.
  void SetSearchType(SearchType searchType);
  // Hands the results just built to the information panel of the current type.
  void SetButtonsAction(const std::vector<engine::Ref<SearchPanelElementView>>& searchPanelElement);
  void RemoveButtonsListeners();

 protected:
  void OnStart() override;
};

}  // namespace UI::Search
