#include "panels/SearchPanelElementView.h"

#include "engine/ui/RectTransform.h"

namespace UI::Search {

void SearchPanelElementView::SetElement(const std::string& defaultName, const std::string& elementName,
                                        const engine::SpriteRef& preview) {
  defaultElementName = defaultName;
  currentElementName = elementName;
  if (!text) return;
  text->text = elementName;
  const bool withFlag = preview && flagImage;
  if (flagImage) {
    flagImage->sprite = withFlag ? preview : nullptr;
    flagImage->Owner().SetActive(withFlag);
  }
  if (auto* rect = text->Owner().GetComponent<engine::RectTransform>())
    rect->offsetMin.x = withFlag ? LEFT_WITH_FLAG : LEFT_WITHOUT_FLAG;
}

void SearchPanelElementView::SetSelectionState(bool state) {
  if (selection) selection->SetActive(state);
}

void SearchPanelElementView::OnButtonClicked() {
  SearchResultClicked.Raise(defaultElementName);
  SearchResultSelected.Raise(*this);
}

}  // namespace UI::Search
