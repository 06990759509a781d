#pragma once

#include "engine/ui/Slider.h"
#include "ui/AbstractButton.h"

enum class ZoomType { ZoomIn = 0, ZoomOut = 1 };

// Steps the zoom slider in or out.
class ZoomButton : public AbstractButton {
 public:
  engine::Ref<engine::Slider> zoomSlider;
  ZoomType type = ZoomType::ZoomIn;
  float zoomStep = 0.2f;

 protected:
  void OnButtonClicked() override {
    if (zoomSlider) zoomSlider->SetValue(zoomSlider->Value() + (type == ZoomType::ZoomIn ? zoomStep : -zoomStep));
  }
};
