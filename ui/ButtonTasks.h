#pragma once

#include "engine/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/AbstractButton.h"

// Expands or collapses the task pop-up. Expanding shows the group; collapsing only announces
// it, and the listeners hide what they show.
class ButtonTasks : public AbstractButton {
 public:
  enum class ButtonAction { Maximize = 0, Minimaze = 1 };
  static constexpr float VISIBLE = 1;
  static constexpr float INVISIBLE = 0;
  // True when the task pop-up opens, false when it closes.
  static engine::Event<bool>& OnShowPopup();

  engine::Ref<engine::CanvasGroup> maximizePopup;
  ButtonAction buttonAction = ButtonAction::Maximize;
  engine::SpriteRef onImage, offImage;

 protected:
  void OnStart() override;
  void OnButtonClicked() override;

 private:
  engine::Ref<engine::Image> image;
};
