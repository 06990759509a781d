#pragma once

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "globe/NightModeInfo.h"
#include "mechanics/Achievement.h"
#include "scenes/GlobePanels.h"

namespace scenes {

// The shipped achievements, the flags they watch (kept in the store and raised by what the
// panels open, the countries chosen and night mode switched on), the pop-up that announces an
// unlock and the list of them (one of the panels the manager keeps one at a time), on the
// canvas; gives back the achievements. A missing or broken asset is logged; nothing is built.
std::vector<std::shared_ptr<Achievement>> BuildAchievements(engine::SceneObject& canvas, const PanelLinks& panels,
                                                            std::shared_ptr<NightModeInfo> nightMode);

}  // namespace scenes
