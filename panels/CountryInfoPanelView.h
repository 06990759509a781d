#pragma once
// The country panel: title, flag, summary rows, fact rows and the placeholder.

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/AbstractInfoPanelView.h"

namespace UICountryPanel {

class CountryInfoPanelView : public AbstractInfoPanelView {
 public:
  engine::Ref<engine::Text> labelText;
  engine::Ref<engine::Image> flagImage;  // optional
  engine::Ref<engine::SceneObject> comingSoonPanel;
  std::vector<engine::Ref<ElementInfoView>> summariesObjects;
  std::vector<engine::Ref<ElementInfoView>> factsObjects;

  // The placeholder shows while the description has no fact.
  void SetLocalization(const std::string& localizedCountryName, const std::string& description,
                       const engine::SpriteRef& flag);
  void ShowTitle(const std::string& name, const engine::SpriteRef& flag) { SetLocalization(name, name, flag); }
};

}  // namespace UICountryPanel
