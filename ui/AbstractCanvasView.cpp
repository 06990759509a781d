#include "ui/AbstractCanvasView.h"

#include <algorithm>
#include <vector>

#include "app/QuitManager.h"
#include "engine/Input.h"
#include "engine/PerRun.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {

// The open panels, in the order they opened.
struct OpenViews {
  std::vector<engine::Ref<AbstractCanvasView>> views;
};
std::vector<engine::Ref<AbstractCanvasView>>& Open() { return engine::PerRun<OpenViews>().views; }

bool IsWithin(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
  for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
    if (&t->Owner() == &ancestor) return true;
  return false;
}

}  // namespace

void AbstractCanvasView::OnCreate() {
  Listen(QuitManager::OnEscape(), [this](bool& handled) {
    auto& open = Open();
    std::erase_if(open, [](const auto& view) { return !view; });
    if (handled || open.empty() || open.back().Get() != this) return;
    CloseView();
    handled = true;
  });
  SetVisible(isActiveOnStart);
}

void AbstractCanvasView::OnUpdate() {
  if (closeOnPressOutside && IsOpen() && PressedOutside()) CloseView();
}

void AbstractCanvasView::OnDestroy() {
  disableOnEnd_.Reset();
  SetOpen(false);
}

bool AbstractCanvasView::IsOpen() const {
  const auto& open = Open();
  return std::find(open.begin(), open.end(), this) != open.end();
}

void AbstractCanvasView::SetOpen(bool open) {
  auto& views = Open();
  std::erase_if(views, [this](const auto& view) { return !view || view.Get() == this; });
  if (open) views.emplace_back(this);
}

bool AbstractCanvasView::PressedOutside() const {
  if (!engine::Input::ButtonWentDown(0)) return false;
  engine::SceneObject* hit = engine::EventSystem::ElementAt(engine::Input::PointerPosition());
  if (hit && IsWithin(*hit, Owner())) return false;
  return !hit || !hit->GetComponentInParent<engine::Button>();
}

void AbstractCanvasView::SetVisible(bool visible) { visible ? ShowView() : CloseView(); }

void AbstractCanvasView::ShowView() {
  Owner().SetActive(true);
  SetOpen(true);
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
