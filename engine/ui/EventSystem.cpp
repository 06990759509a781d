#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentsUnder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
namespace {

struct Pointer {
  int id = -1;
  Vector2 position{0, 0};
  std::vector<Ref<SceneObject>> hovered;  // the element under the pointer and its ancestors
  Ref<SceneObject> pressTarget, clickTarget, dragTarget;
  Vector2 pressPosition{0, 0};
  bool pressed = false;
  bool dragging = false;
  bool seen = false;
};

struct State {
  std::vector<Pointer> pointers;
  Ref<SceneObject> selected;
  ComponentsUnder<Graphic> graphics;  // under the canvases, bottom-most first
};

State& S() { return PerRun<State>(); }

// The top-most raycast target under the point that no group above lets the pointer through.
Graphic* TopTarget(Vector2 point) {
  ComponentsUnder<Graphic>& under = S().graphics;
  under.Refresh(Canvas::InDrawOrder());
  const std::vector<Graphic*>& graphics = under.Of<Graphic>();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic& g = **it;
    if (g.IsAlive() && g.raycastTarget && g.HitTest(point) && CanvasGroup::BlocksRaycasts(g.Owner())) return &g;
  }
  return nullptr;
}

SceneObject* ParentOf(SceneObject* o) {
  Transform* parent = o->GetTransform().Parent();
  return parent ? &parent->Owner() : nullptr;
}

// The handlers of type H on the object, if it is alive.
template <class H>
std::vector<H*> HandlersOn(SceneObject* object) {
  std::vector<H*> handlers;
  if (!object || !object->IsAlive()) return handlers;
  for (const auto& c : object->Components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) handlers.push_back(h);
  return handlers;
}

// The first object from `start` up the hierarchy with a handler of type H.
template <class H>
SceneObject* FindHandlerUp(SceneObject* start) {
  for (SceneObject* o = start; o; o = ParentOf(o))
    if (!HandlersOn<H>(o).empty()) return o;
  return nullptr;
}

template <class H>
void Send(SceneObject* object, const PointerEventData& data, void (H::*call)(const PointerEventData&)) {
  for (H* handler : HandlersOn<H>(object)) {
    try {
      (handler->*call)(data);
    } catch (const std::exception& error) {
      Log::Exception(std::string("pointer event on \"") + object->Name() + "\": " + error.what());
    }
  }
}

std::vector<Ref<SceneObject>> Chain(SceneObject* hit) {
  std::vector<Ref<SceneObject>> chain;
  for (SceneObject* o = hit; o; o = ParentOf(o))
    chain.emplace_back(o);
  return chain;
}

bool Contains(const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
  return std::find(list.begin(), list.end(), o) != list.end();
}

void Select(SceneObject* object) {
  State& s = S();
  if (s.selected.Get() == object) return;
  if (s.selected)
    for (auto* h : HandlersOn<SelectHandler>(s.selected.Get())) h->OnDeselect();
  s.selected = object;
  if (object)
    for (auto* h : HandlersOn<SelectHandler>(object)) h->OnSelect();
}

PointerEventData DataFor(const Pointer& p, SceneObject* hit, Vector2 delta) {
  PointerEventData data;
  data.pointerId = p.id;
  data.position = p.position;
  data.delta = delta;
  data.pressPosition = p.pressPosition;
  data.dragging = p.dragging;
  data.pointerEnter = hit;
  data.pointerPress = p.pressTarget;
  return data;
}

// Whether the hovered chain is the hit element and its ancestors already.
bool StillHovered(const Pointer& p, SceneObject* hit) {
  std::size_t i = 0;
  for (SceneObject* o = hit; o; o = ParentOf(o), ++i)
    if (i >= p.hovered.size() || p.hovered[i].Get() != o) return false;
  return i == p.hovered.size();
}

void UpdateHover(Pointer& p, SceneObject* hit, const PointerEventData& data) {
  if (StillHovered(p, hit)) return;
  const std::vector<Ref<SceneObject>> now = hit ? Chain(hit) : std::vector<Ref<SceneObject>>{};
  for (const auto& old : p.hovered)
    if (old && !Contains(now, old)) Send(old.Get(), data, &PointerExitHandler::OnPointerExit);
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (*it && !Contains(p.hovered, *it)) Send(it->Get(), data, &PointerEnterHandler::OnPointerEnter);
  p.hovered = now;
}

void Press(Pointer& p, SceneObject* hit) {
  p.pressed = true;
  p.dragging = false;
  p.pressPosition = p.position;
  SceneObject* down = FindHandlerUp<PointerDownHandler>(hit);
  p.pressTarget = down;
  p.clickTarget = FindHandlerUp<PointerClickHandler>(hit);
  SceneObject* drag = FindHandlerUp<DragHandler>(hit);
  p.dragTarget = drag ? drag : FindHandlerUp<BeginDragHandler>(hit);
  Select(FindHandlerUp<SelectHandler>(hit));
  if (down) Send(down, DataFor(p, hit, {0, 0}), &PointerDownHandler::OnPointerDown);
}

void Move(Pointer& p, SceneObject* hit, Vector2 delta) {
  if (!p.pressed || !p.dragTarget) return;
  if (!p.dragging && glm::length(p.position - p.pressPosition) >= EventSystem::DRAG_THRESHOLD) {
    p.dragging = true;
    Send(p.dragTarget.Get(), DataFor(p, hit, delta), &BeginDragHandler::OnBeginDrag);
  }
  if (p.dragging && delta != Vector2(0, 0)) Send(p.dragTarget.Get(), DataFor(p, hit, delta), &DragHandler::OnDrag);
}

void ReleasePointer(Pointer& p, SceneObject* hit) {
  const PointerEventData data = DataFor(p, hit, {0, 0});
  if (p.pressTarget) Send(p.pressTarget.Get(), data, &PointerUpHandler::OnPointerUp);
  if (!p.dragging && p.clickTarget && FindHandlerUp<PointerClickHandler>(hit) == p.clickTarget.Get())
    Send(p.clickTarget.Get(), data, &PointerClickHandler::OnPointerClick);
  if (p.dragging && p.dragTarget) Send(p.dragTarget.Get(), data, &EndDragHandler::OnEndDrag);
  p.pressed = p.dragging = false;
  p.pressTarget = p.clickTarget = p.dragTarget = nullptr;
}

Pointer& PointerFor(int id) {
  auto& pointers = S().pointers;
  for (Pointer& p : pointers)
    if (p.id == id) return p;
  Pointer fresh;
  fresh.id = id;
  pointers.push_back(fresh);
  return pointers.back();
}

// One pointer's frame: where it is, whether it went down or up.
void Handle(int id, Vector2 position, bool wentDown, bool wentUp, bool leaves, Vector2 wheel) {
  Pointer& p = PointerFor(id);
  const Vector2 delta = p.seen ? position - p.position : Vector2(0, 0);
  p.position = position;
  p.seen = true;
  SceneObject* hit = nullptr;
  if (Graphic* top = TopTarget(position)) hit = &top->Owner();
  UpdateHover(p, hit, DataFor(p, hit, delta));
  if (wentDown) Press(p, hit);
  Move(p, hit, delta);
  if (wentUp) ReleasePointer(p, hit);
  if (wheel != Vector2(0, 0))
    if (SceneObject* target = FindHandlerUp<ScrollHandler>(hit)) {
      PointerEventData data = DataFor(p, hit, delta);
      data.scrollDelta = wheel;
      Send(target, data, &ScrollHandler::OnScroll);
    }
  if (leaves) UpdateHover(p, nullptr, DataFor(p, nullptr, delta));
}

}  // namespace

void EventSystem::Process() {
  Layout::Apply();
  State& s = S();
  if (Input::TouchCount() > 0) {
    for (int i = 0; i < Input::TouchCount(); ++i) {
      const Touch t = Input::GetTouch(i);
      const bool ends = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      // A touch that begins and ends within one frame still presses first.
      const bool begins = t.phase == TouchPhase::Began || (ends && !PointerFor(t.fingerId).pressed);
      Handle(t.fingerId, t.position, begins, ends, ends, {0, 0});
    }
    std::erase_if(s.pointers, [](const Pointer& p) { return p.id >= 0 && !p.pressed; });
  } else if (!Input::PointerFromTouch()) {
    // NOTE: after a finger lifts the pointer stays at the lift point; it is no mouse hovering there.
    Handle(-1, Input::PointerPosition(), Input::ButtonWentDown(0), Input::ButtonWentUp(0), false, Input::WheelDelta());
  }
}

SceneObject* EventSystem::ElementAt(Vector2 screenPoint) {
  Graphic* top = TopTarget(screenPoint);
  return top ? &top->Owner() : nullptr;
}

SceneObject* EventSystem::Selected() { return S().selected.Get(); }
void EventSystem::SetSelected(SceneObject* object) { Select(object); }

}  // namespace engine
