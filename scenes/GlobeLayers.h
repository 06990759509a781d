#pragma once
// The layers of the main scene: the row of layer buttons with their novelty marks, the pulse and
// the new-layer pop-ups, and the panel of check boxes for the names and the groups of objects.

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "ui/AbstractCanvasView.h"
#include "scenes/GlobeCountries.h"
#include "scenes/GlobeObjects.h"
#include "scenes/GlobePanels.h"

namespace scenes {

// What the rest of the screen keeps apart from the panels: the check-box drawer and the group of
// the new-layer hints.
struct LayerParts {
  engine::Ref<AbstractCanvasView> drawer;
  engine::Ref<engine::CanvasGroup> hints;
};

LayerParts BuildLayers(engine::SceneObject& canvas, const GlobeObjectGroups& objects, const Countries& countries,
                       const PanelLinks& panels);

}  // namespace scenes
