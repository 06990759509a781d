#pragma once
// "GlobeMainScene": the Earth, the camera rig, the lights, the tappable models and the
// interface around them.

namespace scenes {

void BuildGlobeMainScene();

}  // namespace scenes
