#pragma once
// One search result button: the name, a flag for countries, and a highlight.

#include <string>

#include "engine/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/AbstractButton.h"

namespace UI::Search {

class SearchPanelElementView : public AbstractButton {
 public:
  static constexpr float LEFT_WITH_FLAG = 110;
  static constexpr float LEFT_WITHOUT_FLAG = 30;

  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> flagImage;
  engine::Ref<engine::SceneObject> selection;
  engine::Event<const std::string&> SearchResultClicked;  // the result's default name
  engine::Event<SearchPanelElementView&> SearchResultSelected;
  std::string defaultElementName;
  std::string currentElementName;

  void SetElement(const std::string& defaultName, const std::string& elementName, const engine::SpriteRef& preview);
  void SetSelectionState(bool state);
  void OnButtonClicked() override;
};

}  // namespace UI::Search
