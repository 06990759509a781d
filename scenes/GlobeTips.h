#pragma once
// The tip banner at the top of the globe screen: its look, heading, texts and close button
// come from the configuration document's regional and language values.

#include "engine/SceneObject.h"

namespace scenes {

void BuildTipBanner(engine::SceneObject& canvas);

}  // namespace scenes
