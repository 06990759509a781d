#pragma once

#include "engine/SceneObject.h"
#include "panels/PanelsManager.h"

namespace scenes {

// The shipped achievements, the flags they watch (kept in the store), the pop-up that announces
// an unlock and the list of them (one of the panels `panels` keeps one at a time), on the canvas.
// A missing or broken asset is logged; nothing is built.
void BuildAchievements(engine::SceneObject& canvas, PanelsManager& panels);

}  // namespace scenes
