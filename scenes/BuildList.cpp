#include "scenes/BuildList.h"

namespace scenes {

std::vector<engine::SceneBuildEntry> BuildList() {
  // The scenes are filled by the start-up and globe builders as they arrive; until then each
  // scene loads empty.
  return {
      {"SceneCustomCode", nullptr},
      {"startScene", nullptr},
      {"GlobeMainScene", nullptr},
  };
}

}  // namespace scenes
