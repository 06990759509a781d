#pragma once
// The information panels (sights, animals, countries) and the search panel of the main scene.

#include "engine/SceneObject.h"
#include "scenes/GlobeCountries.h"

namespace scenes {

// Builds them on the canvas; taps on the globe's objects and search results open them.
void BuildPanels(engine::SceneObject& canvas, const Countries& countries);

}  // namespace scenes
