#include "panels/SearchTypeView.h"

namespace UI::Search {

void SearchTypeView::SetSeachTypeView(SearchType searchType) {
  for (const auto& button : searchTypeButtons)
    if (button) button->SetState(button->searchType == searchType);
}

}  // namespace UI::Search
