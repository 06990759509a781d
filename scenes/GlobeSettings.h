#pragma once
// The settings panel, the pop-ups, the quit question, the music and the sounds of the main
// scene, and the cover over the screen while the scenes change.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "mechanics/Achievement.h"
#include "ui/AbstractCanvasView.h"
#include "ui/ViewPopup.h"

namespace Earth::Rotation {
class EarthRotationModel;
}

namespace scenes {

// The music, the clicks, the effect volumes and the ship far out at sea.
void BuildAudio();
// The settings panel with its open button in the top row; the rotation slider turns `model`.
// Gives back the panel's view.
AbstractCanvasView* BuildSettingsPanel(engine::SceneObject& canvas, engine::Ref<Earth::Rotation::EarthRotationModel> model);
// The help pop-up and the task pop-up, with their buttons at the lower left; each task is
// ticked off once its achievement among `achievements` is unlocked.
struct Popups {
  engine::Ref<ViewPopup> help;
  engine::Ref<engine::CanvasGroup> tasks;
};
Popups BuildPopups(engine::SceneObject& canvas, const std::vector<std::shared_ptr<Achievement>>& achievements);
// The quit question on a dialog canvas of its own.
void BuildQuitPopup();
// The cover kept across the scene changes until the main scene has loaded.
void BuildSceneBlackout();

}  // namespace scenes
