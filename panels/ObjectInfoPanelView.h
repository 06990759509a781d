#pragma once
// The sights or animals panel: title, summary rows, fact rows, the placeholder and the preview.

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "panels/AbstractInfoPanelView.h"
#include "panels/PreviewObjectData.h"

namespace ObjectInfoPanel {

class ObjectInfoPanelView : public AbstractInfoPanelView {
 public:
  engine::Ref<engine::Text> labelText;
  engine::Ref<engine::SceneObject> objectPreviewPanel;
  engine::Ref<engine::SceneObject> comingSoonPanel;
  std::vector<engine::Ref<ElementInfoView>> summariesObjects;
  std::vector<engine::Ref<ElementInfoView>> factsObjects;
  std::vector<engine::Ref<PreviewObjectData>> previewObjects;
  engine::Ref<engine::RectTransform> contentTransform;
  engine::Ref<engine::SceneObject> currentPreview;

  void ShowPanelView(const std::string& defaultName, const std::string& name, const std::string& description);
  // The panel of a thing without a record: the title, the placeholder and no rows.
  void ShowTitle(const std::string& title);
  // Shows the preview model named `objectName` (trailing spaces aside); none found: no preview.
  void SetPreview(const std::string& objectName);
  void HidePreview();
};

}  // namespace ObjectInfoPanel
