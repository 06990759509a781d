#pragma once
// Runs the current search type on every change of the search field and on every publication
// of the catalogue, and shows the results: for a query that finds nothing, the closest names.

#include <memory>
#include <string>

#include "engine/ui/TextInput.h"
#include "panels/AbstractSearchType.h"
#include "panels/SearchPanelView.h"

namespace UI::Search {

class SearchPanelController : public engine::Component {
 public:
  static constexpr std::size_t SIMILAR_NAMES = 3;

  engine::Ref<engine::TextInput> searchInput;
  engine::Ref<SearchPanelView> panelView;
  std::string lastSearchedString;

  AbstractSearchType* SearchHandler() const { return searchHandler.get(); }
  // Stores the search type and runs the last query with it.
  void SetSearchHandler(std::unique_ptr<AbstractSearchType> handler);

  // Nothing happens (and nothing is stored) before the catalogue has a list. The query is taken
  // without white space at its ends.
  void SetSearch(const std::string& searchText);
  void SetLastSearch() { SetSearch(lastSearchedString); }

 protected:
  void OnStart() override;

 private:
  std::unique_ptr<AbstractSearchType> searchHandler;
};

}  // namespace UI::Search
