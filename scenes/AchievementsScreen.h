#pragma once

#include "engine/SceneObject.h"
#include "scenes/GlobePanels.h"

namespace scenes {

// The shipped achievements, the flags they watch (kept in the store and raised by what the
// panels open and the countries chosen), the pop-up that announces an unlock and the list of
// them (one of the panels the manager keeps one at a time), on the canvas. A missing or broken
// asset is logged; nothing is built.
void BuildAchievements(engine::SceneObject& canvas, const PanelLinks& panels);

}  // namespace scenes
