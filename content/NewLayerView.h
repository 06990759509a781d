#pragma once
// Chooses by the session number which of two pop-ups shows (the new layer on even sessions, the
// tasks on odd ones) and hides both once the user leaves a layer of its list or closes the
// task pop-up.

#include <cstdint>
#include <vector>

#include "content/ButtonChangeLayer.h"
#include "engine/Component.h"
#include "engine/ui/Canvas.h"

class NewLayerView : public engine::Component {
 public:
  static constexpr const char* NUMBER_SESSIONS = "NumberSession";
  static constexpr float VISIBLE = 1;
  static constexpr float INVISIBLE = 0;

  std::int32_t numberSession = 0;
  std::vector<engine::Ref<ButtonChangeLayer>> buttonChangeLayer;
  engine::Ref<engine::CanvasGroup> popupLayerAnimals, popupLayerTasks;

  // False hides both pop-ups; true does nothing.
  void ClosePopup(bool status);

 protected:
  void OnCreate() override;
  void OnStart() override;
};
