#pragma once
// The information panels (sights, animals, peoples, plants, countries) and the search panel of
// the main scene.

#include <vector>

#include "engine/SceneObject.h"
#include "panels/AbstractInfoPanelController.h"
#include "panels/PanelSelection.h"
#include "panels/SearchButton.h"
#include "panels/PanelsManager.h"
#include "panels/SearchTypeButton.h"
#include "scenes/GlobeCountries.h"

namespace scenes {

// What the later parts reach: the information panels, the search type buttons (countries,
// sights, animals), what keeps one panel open at a time, and what the object panels open.
struct PanelLinks {
  engine::Ref<AbstractInfoPanelController> sights, animals, peoples, plants, country;
  std::vector<engine::Ref<UI::Search::SearchTypeButton>> searchTypes;
  engine::Ref<PanelsManager> manager;
  engine::Ref<ObjectInfoPanel::PanelSelection> selection;
  engine::Ref<SearchButton> search;  // opens and closes the search panel
};

// Builds them on the canvas; taps on the globe's objects and countries (caught by `catcher`) and
// search results open them.
PanelLinks BuildPanels(engine::SceneObject& canvas, engine::SceneObject& catcher, engine::SceneObject& earth,
                       const Countries& countries);

}  // namespace scenes
