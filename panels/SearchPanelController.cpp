#include "panels/SearchPanelController.h"

#include "content/ServerInfoController.h"
#include "engine/Culture.h"
#include "engine/Device.h"
#include "panels/SearchSuggestions.h"

namespace UI::Search {

void SearchPanelController::OnStart() {
  if (searchInput) Listen(searchInput->onValueChanged, [this](const std::string& text) { SetSearch(text); });
  if (auto* catalogue = ServerControl::ServerInfoController::Instance())
    Listen(catalogue->OnObjectListSetted, [this] { SetLastSearch(); });
}

void SearchPanelController::SetSearchHandler(std::unique_ptr<AbstractSearchType> handler) {
  searchHandler = std::move(handler);
  SetLastSearch();
}

void SearchPanelController::SetSearch(const std::string& searchText) {
  auto* catalogue = ServerControl::ServerInfoController::Instance();
  if (!catalogue || !catalogue->ObjectListSetted()) return;
  lastSearchedString = searchText;
  if (!searchHandler || !panelView) return;
  // Spaces typed before or after a name are no part of it.
  const std::string query = engine::Culture::TrimWhiteSpace(searchText);
  std::vector<SearchElement> found = searchHandler->Search(query);
  if (!found.empty() || query.empty()) {
    panelView->SetSearch(std::move(found));
    return;
  }
  std::vector<SearchElement> similar =
      ClosestNames(query, searchHandler->Search(""), SIMILAR_NAMES, engine::Device::CultureName());
  const auto notice = similar.empty() ? SearchPanelView::Notice::NothingFound : SearchPanelView::Notice::SimilarNames;
  panelView->SetSearch(std::move(similar), notice);
}

}  // namespace UI::Search
