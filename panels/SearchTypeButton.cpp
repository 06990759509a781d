#include "panels/SearchTypeButton.h"

#include "panels/SearchTypeController.h"

namespace UI::Search {

void SearchTypeButton::ChangeSearchType() {
  if (searchTypeController) searchTypeController->SetSearchType(searchType);
}

void SearchTypeButton::SetState(bool isActive) {
  if (objectsSearchButton) objectsSearchButton->color = isActive ? enabledColor : disabledColor;
  if (countriesButtonBackground) countriesButtonBackground->SetEnabled(isActive);
}

void SearchTypeButton::OnButtonClicked() { ChangeSearchType(); }

}  // namespace UI::Search
