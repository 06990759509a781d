#include "services/consent/TOSPanelDynamic.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Time.h"

void TOSPanelDynamic::OnEnable() {
  if (scrollRectTr) ListenWhileEnabled(scrollRectTr->onValueChanged, [this](engine::Vector2 dir) { OnScrollValueChanged(dir); });
  if (openTosButton) ListenWhileEnabled(openTosButton->onClick, [this] { OpenTOS(); });
}

void TOSPanelDynamic::OpenTOS() {
  if (contentRT) startY = contentRT->AnchoredPosition().y;
  StopRoutine(panelMover_);
  panelMover_ = StartRoutine(MovePanel());
  onBeginOpen.Raise();
}

engine::Routine TOSPanelDynamic::MovePanel() {
  float t = 0;
  SetContentPosition(GetCurveValue(t));
  for (;;) {
    co_await engine::NextFrame();
    t = std::clamp(t + engine::Time::FrameTime(), 0.0f, 1.0f);
    if (t >= 1) break;
    SetContentPosition(GetCurveValue(t));
  }
  SetContentPosition(GetCurveValue(1));
}

void TOSPanelDynamic::OnScrollValueChanged(engine::Vector2) {
  const float y = contentRT ? contentRT->AnchoredPosition().y : 0;
  const float v = std::clamp(y, 0.0f, deltaY) / deltaY;
  if (tosPanelGroup) tosPanelGroup->alpha = v;
  const float wheel = engine::Input::WheelDelta().y;
  if (wheel != 0) {
    StopPanelMove();
    if (wheel < 0) onBeginOpen.Raise();
  }
  onValueChanged.Raise(v);
}

void TOSPanelDynamic::SetContentPosition(float scale) {
  if (contentRT) contentRT->SetAnchoredPosition({contentRT->AnchoredPosition().x, startY + maxY * scale});
}

void TOSPanelDynamic::SetScalePanelGroup(float scale) {
  if (tosPanelGroup) tosPanelGroup->alpha = scale;
}

void TOSPanelDynamic::StopPanelMove() { StopRoutine(panelMover_); }

void TOSPanelDynamic::OnBeginDrag(const engine::PointerEventData&) { StopPanelMove(); }
