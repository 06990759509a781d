#include "panels/SearchPanelController.h"

#include "content/ServerInfoController.h"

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
  if (searchHandler && panelView) panelView->SetSearch(searchHandler->Search(searchText));
}

}  // namespace UI::Search
