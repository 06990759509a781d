#include "panels/ElementInfoView.h"

#include <algorithm>

#include "engine/Culture.h"
#include "engine/ui/LayoutElement.h"

void ElementInfoView::SetLocalization(const std::vector<std::optional<std::string>>& strings) {
  if (strings.empty() || !strings.front() || strings.front()->empty()) {
    Owner().SetActive(false);
    return;
  }
  Owner().SetActive(true);
  // A value is shown without the space after its label's colon: the row's column sets it apart.
  for (std::size_t j = 0; j < texts.size(); ++j)
    if (texts[j]) texts[j]->text = j < strings.size() && strings[j] ? engine::Culture::TrimWhiteSpace(*strings[j]) : std::string();
}

void ElementInfoView::OnUpdate() {
  auto* element = Owner().GetComponent<engine::LayoutElement>();
  if (!element) return;
  float height = 0;
  for (const auto& text : texts)
    if (text) height = std::max(height, text->PreferredHeight());
  element->preferredHeight = height + 2 * padding;
}
