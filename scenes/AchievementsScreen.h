#pragma once

#include "engine/SceneObject.h"

namespace scenes {

// The shipped achievements, the flags they watch (kept in the store) and the pop-up that
// announces an unlock, on the given canvas. A missing or broken asset is logged; nothing is built.
void BuildAchievements(engine::SceneObject& canvas);

}  // namespace scenes
