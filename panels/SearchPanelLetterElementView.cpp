#include "panels/SearchPanelLetterElementView.h"

#include "engine/Culture.h"
#include "engine/Device.h"

namespace UI::Search {

void SearchPanelLetterElementView::OnDestroy() {
  if (searchElementsPool) searchElementsPool->Dispose();
}

void SearchPanelLetterElementView::SetLetter(const std::string& letter) {
  if (letterText) letterText->text = engine::Culture::ToUpper(letter, engine::Device::CultureName());
  for (const auto& element : searchElements)
    if (element && searchElementsPool) searchElementsPool->Return(*element);
  searchElements.clear();
}

SearchPanelElementView* SearchPanelLetterElementView::AddResult(const SearchElement& searchResult) {
  if (!searchElementsPool) searchElementsPool = std::make_unique<SearchPanelElementPool>(searchElementTemplate, &Owner());
  SearchPanelElementView* element = searchElementsPool->Rent();
  if (!element) return nullptr;
  element->GetTransform().SetLocalScale(defaultScale);
  element->GetTransform().SetAsLastSibling();
  element->SetSelectionState(false);
  searchElements.emplace_back(element);
  element->SetElement(searchResult.defaultName, searchResult.name, searchResult.preview);
  return element;
}

}  // namespace UI::Search
