#include "ui/AbstractCanvasView.h"

#include "app/QuitManager.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ui/EscapeOrder.h"

namespace {

bool IsWithin(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
  for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
    if (&t->Owner() == &ancestor) return true;
  return false;
}

}  // namespace

void AbstractCanvasView::OnCreate() {
  Listen(QuitManager::OnEscape(), [this](bool& handled) {
    if (handled || !closeOnEscape || !EscapeOrder::IsLast(*this)) return;
    Dismiss();
    handled = true;
  });
  SetVisible(isActiveOnStart);
}

void AbstractCanvasView::OnUpdate() {
  if (closeOnPressOutside && IsOpen() && PressedOutside()) Dismiss();
}

void AbstractCanvasView::Dismiss() {
  CloseView();
  Dismissed.Raise();
}

void AbstractCanvasView::OnDestroy() {
  disableOnEnd_.Reset();
  SetOpen(false);
}

void AbstractCanvasView::SetOpen(bool open) {
  open_ = open;
  open && closeOnEscape ? EscapeOrder::Opened(*this) : EscapeOrder::Closed(*this);
}

bool AbstractCanvasView::PressedOutside() const {
  if (!engine::Input::ButtonWentDown(0) || openedInFrame_ == engine::Time::FrameCount()) return false;
  engine::SceneObject* hit = engine::EventSystem::ElementAt(engine::Input::PointerPosition());
  if (hit && IsWithin(*hit, Owner())) return false;
  return !hit || !hit->GetComponentInParent<engine::Button>();
}

void AbstractCanvasView::SetVisible(bool visible) { visible ? ShowView() : CloseView(); }

void AbstractCanvasView::ShowView() {
  Owner().SetActive(true);
  SetOpen(true);
  openedInFrame_ = engine::Time::FrameCount();
  if (content && content->Owner().ActiveInHierarchy()) {
    disableOnEnd_.Reset();
    content->ShowView();
  }
}

void AbstractCanvasView::CloseView() {
  SetOpen(false);
  if (!content || !content->Owner().ActiveInHierarchy()) {
    DisablePanel();
    return;
  }
  disableOnEnd_ = content->AnimationEnd.Connect([this] { DisablePanel(); });
  content->CloseView();
}

void AbstractCanvasView::DisablePanel() {
  disableOnEnd_.Reset();
  SetOpen(false);
  Owner().SetActive(false);
  CanvasClosed.Raise();
}
