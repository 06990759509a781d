#pragma once
// "GlobeMainScene": the Earth, the camera rig, the lights, the tappable models and the
// interface around them.

#include <string>
#include <vector>

namespace scenes {

void BuildGlobeMainScene();
// The pictures the scene draws from its first frame: the Earth's, then the badges of the layer
// shown at start.
std::vector<std::string> GlobeMainScenePictures();

}  // namespace scenes
