#include "ui/AbstractCanvasView.h"

#include "engine/SceneObject.h"

void AbstractCanvasView::OnCreate() { SetVisible(isActiveOnStart); }

void AbstractCanvasView::OnDestroy() { disableOnEnd_.Reset(); }

void AbstractCanvasView::SetVisible(bool visible) { visible ? ShowView() : CloseView(); }

void AbstractCanvasView::ShowView() {
  Owner().SetActive(true);
  if (content && content->Owner().ActiveInHierarchy()) {
    disableOnEnd_.Reset();
    content->ShowView();
  }
}

void AbstractCanvasView::CloseView() {
  if (!content || !content->Owner().ActiveInHierarchy()) {
    DisablePanel();
    return;
  }
  disableOnEnd_ = content->AnimationEnd.Connect([this] { DisablePanel(); });
  content->CloseView();
}

void AbstractCanvasView::DisablePanel() {
  disableOnEnd_.Reset();
  Owner().SetActive(false);
  CanvasClosed.Raise();
}
