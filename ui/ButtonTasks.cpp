#include "ui/ButtonTasks.h"

#include "engine/PerRun.h"
#include "engine/SceneObject.h"

namespace {
struct Events {
  engine::Event<bool> shown;
};
}  // namespace

engine::Event<bool>& ButtonTasks::OnShowPopup() { return engine::PerRun<Events>().shown; }

void ButtonTasks::OnStart() { image = GetComponent<engine::Image>(); }

void ButtonTasks::OnButtonClicked() {
  const bool maximize = buttonAction == ButtonAction::Maximize;
  if (image) image->sprite = maximize ? onImage : offImage;
  if (maximize && maximizePopup) {
    maximizePopup->alpha = VISIBLE;
    maximizePopup->blocksRaycasts = true;
  }
  OnShowPopup().Raise(maximize);
}
