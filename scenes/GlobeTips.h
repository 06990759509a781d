#pragma once
// The tip banner at the top of the globe screen: its look, heading, texts and close button
// come from the configuration document's regional and language values.

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace scenes {

// Gives back the group that shows or hides the whole banner.
engine::CanvasGroup* BuildTipBanner(engine::SceneObject& canvas);

}  // namespace scenes
