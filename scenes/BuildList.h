#pragma once
// The program's scenes in build order.

#include <vector>

#include "engine/SceneManager.h"

namespace scenes {

std::vector<engine::SceneBuildEntry> BuildList();

}  // namespace scenes
