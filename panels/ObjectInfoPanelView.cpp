#include "panels/ObjectInfoPanelView.h"

namespace ObjectInfoPanel {
namespace {

std::string TrimEnd(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

void ObjectInfoPanelView::ShowPanelView(const std::string& defaultName, const std::string& name,
                                        const std::string& description) {
  if (comingSoonPanel) comingSoonPanel->SetActive(description.empty());
  Lines summaries, facts;
  ParseDescription(description, summaries, facts);
  FillSummaries(summariesObjects, summaries);
  FillFacts(factsObjects, facts);
  if (labelText) labelText->text = name;
  if (contentTransform) {
    const engine::Vector2 position = contentTransform->AnchoredPosition();
    contentTransform->SetAnchoredPosition({position.x, 0});
  }
  SetPreview(defaultName);
}

void ObjectInfoPanelView::ShowTitle(const std::string& title) { ShowPanelView(title, title, ""); }

void ObjectInfoPanelView::SetPreview(const std::string& objectName) {
  const std::string wanted = TrimEnd(objectName);
  if (wanted.empty()) return;
  for (const auto& preview : previewObjects) {
    if (!preview || TrimEnd(preview->Name()) != wanted) continue;
    if (objectPreviewPanel) objectPreviewPanel->SetActive(true);
    if (currentPreview) currentPreview->SetActive(false);
    currentPreview = &preview->Owner();
    currentPreview->SetActive(true);
    return;
  }
  if (objectPreviewPanel) objectPreviewPanel->SetActive(false);
  HidePreview();
}

void ObjectInfoPanelView::HidePreview() {
  if (currentPreview) currentPreview->SetActive(false);
}

}  // namespace ObjectInfoPanel
