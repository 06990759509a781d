#include "ui/AbstractCanvasView.h"

#include "engine/SceneObject.h"

void AbstractCanvasView::OnCreate() { SetVisible(isActiveOnStart); }

void AbstractCanvasView::SetVisible(bool visible) { visible ? ShowView() : CloseView(); }

void AbstractCanvasView::ShowView() {
  Owner().SetActive(true);
  if (content && content->Owner().ActiveInHierarchy()) {
    content->AnimationEnd.Unsubscribe(disableOnEnd_);
    content->ShowView();
  }
}

void AbstractCanvasView::CloseView() {
  if (!content || !content->Owner().ActiveInHierarchy()) {
    DisablePanel();
    return;
  }
  content->AnimationEnd.Unsubscribe(disableOnEnd_);
  disableOnEnd_ = content->AnimationEnd.Subscribe([this] { DisablePanel(); });
  content->CloseView();
}

void AbstractCanvasView::DisablePanel() {
  if (content) content->AnimationEnd.Unsubscribe(disableOnEnd_);
  Owner().SetActive(false);
  CanvasClosed.Raise();
}
