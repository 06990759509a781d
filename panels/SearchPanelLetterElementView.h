#pragma once
// A letter header of the search results with the result buttons filed under it.

#include <memory>
#include <vector>

#include "engine/ui/Text.h"
#include "panels/SearchElement.h"
#include "panels/SearchPanelElementView.h"
#include "panels/SearchPanelPool.h"

namespace UI::Search {

class SearchPanelLetterElementView : public engine::Component {
 public:
  engine::Ref<engine::Text> letterText;
  SearchPanelElementPool::Template searchElementTemplate;
  std::unique_ptr<SearchPanelElementPool> searchElementsPool;  // made on first use, under this header
  std::vector<engine::Ref<SearchPanelElementView>> searchElements;
  engine::Vector3 defaultScale{1, 1, 1};

  // The header shows the letter upper-cased; its old results go back to the pool.
  void SetLetter(const std::string& letter);
  // A result button after the others; null when none can be made.
  SearchPanelElementView* AddResult(const SearchElement& searchResult);

 protected:
  void OnDestroy() override;
};

}  // namespace UI::Search
