#pragma once

#include <vector>

#include "engine/Component.h"
#include "panels/SearchTypeButton.h"

namespace UI::Search {

// The search type buttons: the current type's looks current.
class SearchTypeView : public engine::Component {
 public:
  std::vector<engine::Ref<SearchTypeButton>> searchTypeButtons;

  void SetSeachTypeView(SearchType searchType);
};

}  // namespace UI::Search
