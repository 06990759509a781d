#include "ui/AbstractRendererView.h"

#include "engine/SceneObject.h"

void AbstractRendererView::OnCreate() { SetRenderer(); }

void AbstractRendererView::SetRenderer() {
  if (CanvasGroupRenderer) return;
  CanvasGroupRenderer = Owner().GetComponent<engine::CanvasGroup>();
  if (!CanvasGroupRenderer) CanvasGroupRenderer = Owner().AddComponent<engine::CanvasGroup>();
}

void AbstractRendererView::ShowView(int) {
  SetRenderer();
  StopRoutine(fade_);
  if (Owner().ActiveSelf()) fade_ = StartRoutine(Fade(ACTIVE));
}

void AbstractRendererView::CloseView() {
  if (!Owner().ActiveInHierarchy()) return;
  SetRenderer();
  StopRoutine(fade_);
  if (Owner().ActiveSelf()) fade_ = StartRoutine(Fade(INACTIVE));
}

void AbstractRendererView::SetVisible(bool visible) { visible ? ShowView() : CloseView(); }

engine::Routine AbstractRendererView::Fade(float target) {
  const float step = target > INACTIVE ? SPEED : -SPEED;
  while (CanvasGroupRenderer && (step > 0 ? CanvasGroupRenderer->alpha < target : CanvasGroupRenderer->alpha > target)) {
    CanvasGroupRenderer->alpha = engine::Clamp01(CanvasGroupRenderer->alpha + step);
    co_await engine::RealSeconds(DELAY);
  }
  if (CanvasGroupRenderer) CanvasGroupRenderer->blocksRaycasts = step > 0;
  co_await engine::RealSeconds(INVOKE_DELAY);
  AnimationEnd.Raise();
}
