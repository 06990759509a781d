#pragma once
// The layers of the main scene: the row of layer buttons with their novelty marks, the pulse and
// the new-layer pop-ups, and the panel of check boxes for the names and the groups of objects.

#include "engine/SceneObject.h"
#include "scenes/GlobeCountries.h"
#include "scenes/GlobeObjects.h"
#include "scenes/GlobePanels.h"

namespace scenes {

void BuildLayers(engine::SceneObject& canvas, const GlobeObjectGroups& objects, const Countries& countries,
                 const PanelLinks& panels);

}  // namespace scenes
