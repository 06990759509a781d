#pragma once
// A button that makes its search type current, and looks current or not.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/SearchType.h"
#include "ui/AbstractButton.h"

namespace UI::Search {

class SearchTypeController;

class SearchTypeButton : public AbstractButton {
 public:
  engine::Ref<SearchTypeController> searchTypeController;
  SearchType searchType = SearchType::Country;
  engine::Ref<engine::Text> objectsSearchButton;       // its text, coloured by the state
  engine::Ref<engine::Image> countriesButtonBackground; // shown only while current
  engine::Vector4 enabledColor{0, 0, 0, 1};
  engine::Vector4 disabledColor{0, 0, 0, 1};

  SearchType GetSearchType() const { return searchType; }
  void ChangeSearchType();
  void SetState(bool isActive);
  void OnButtonClicked() override;
};

}  // namespace UI::Search
