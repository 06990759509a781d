#include "scenes/TasksPopupCloser.h"

#include "ui/ButtonTasks.h"

void TasksPopupCloser::OnCreate() {
  Listen(ButtonTasks::OnShowPopup(), [this](bool shown) {
    if (shown || !popup) return;
    popup->alpha = ButtonTasks::INVISIBLE;
    popup->blocksRaycasts = false;
  });
}
