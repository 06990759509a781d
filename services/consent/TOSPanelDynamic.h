#pragma once
// A terms panel inside a scroll view: its button slides the content open over one second along
// an easing curve, and the panel's opacity follows how far the content is scrolled.

#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class TOSPanelDynamic : public engine::Component, public engine::BeginDragHandler {
 public:
  engine::Ref<engine::Button> openTosButton;
  engine::Ref<engine::CanvasGroup> tosButtonGroup;
  engine::Ref<engine::CanvasGroup> tosPanelGroup;
  engine::Ref<engine::RectTransform> contentRT;
  engine::Ref<engine::RectTransform> viewportRT;
  engine::Ref<engine::ScrollRect> scrollRectTr;
  float deltaY = 100;
  float startY = 0;
  float maxY = 330;
  float speedIntensity = 1;
  std::function<float(float)> curve = [](float t) { return t; };
  engine::Event<> onBeginOpen;
  engine::Event<float> onValueChanged;

  void OpenTOS();
  void OnScrollValueChanged(engine::Vector2 dir);
  void SetContentPosition(float scale);
  void SetScalePanelGroup(float scale);
  float GetCurveValue(float scale) const { return curve ? curve(scale) : scale; }
  void StopPanelMove();
  void OnBeginDrag(const engine::PointerEventData& data) override;

 protected:
  void OnEnable() override;

 private:
  engine::Routine MovePanel();
  engine::RoutineId panelMover_ = 0;
};
