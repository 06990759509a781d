#include "panels/SearchTypeController.h"

#include "panels/AnimalsSearch.h"
#include "panels/CountrySearch.h"
#include "panels/ObjectsSearch.h"

namespace UI::Search {
namespace {

template <class T>
bool Is(const AbstractSearchType* search) {
  return dynamic_cast<const T*>(search) != nullptr;
}

}  // namespace

// The search opens on the countries: what a child looks for first.
void SearchTypeController::OnStart() { SetSearchType(SearchType::Country); }

void SearchTypeController::SetSearchType(SearchType searchType) {
  currentSearchType = searchType;
  if (searchController) {
    const AbstractSearchType* current = searchController->SearchHandler();
    switch (searchType) {
      case SearchType::Country:
        if (!Is<CountrySearch>(current)) searchController->SetSearchHandler(std::make_unique<CountrySearch>(countrySelector));
        break;
      case SearchType::Objects:
        if (!Is<ObjectsSearch>(current)) searchController->SetSearchHandler(std::make_unique<ObjectsSearch>());
        break;
      case SearchType::Animals:
        if (!Is<AnimalsSearch>(current)) searchController->SetSearchHandler(std::make_unique<AnimalsSearch>());
        break;
      default:
        break;
    }
  }
  if (searchTypeView) searchTypeView->SetSeachTypeView(searchType);
}

void SearchTypeController::SetButtonsAction(const std::vector<engine::Ref<SearchPanelElementView>>& searchPanelElement) {
  RemoveButtonsListeners();
  AbstractInfoPanelController* panel = nullptr;
  switch (currentSearchType) {
    case SearchType::Country: panel = countryInfoPanel.Get(); break;
    case SearchType::Objects: panel = objectInfoPanel.Get(); break;
    case SearchType::Animals: panel = animalsInfoPanel.Get(); break;
    default: return;
  }
  if (panel) panel->SetSearchPanelButtonsAction(searchPanelElement);
}

void SearchTypeController::RemoveButtonsListeners() {
  for (auto* panel : {objectInfoPanel.Get(), countryInfoPanel.Get(), animalsInfoPanel.Get()})
    if (panel) panel->RemoveButtonsListeners();
}

}  // namespace UI::Search
