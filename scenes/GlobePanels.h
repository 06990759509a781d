#pragma once
// The information panels (sights, animals, countries) and the search panel of the main scene.

#include "engine/SceneObject.h"
#include "panels/PanelsManager.h"
#include "scenes/GlobeCountries.h"

namespace scenes {

// Builds them on the canvas; taps on the globe's objects and countries (caught by `catcher`) and
// search results open them. Returns what keeps one panel open at a time, for later panels.
PanelsManager* BuildPanels(engine::SceneObject& canvas, engine::SceneObject& catcher, engine::SceneObject& earth,
                 const Countries& countries);

}  // namespace scenes
