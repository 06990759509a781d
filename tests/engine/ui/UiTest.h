#pragma once
// A screen-space canvas at scale 1 on an 800×600 screen, and elements to put on it.

#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/EngineTest.h"

class UiTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(800, 600);
    canvasObject = engine::SceneObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->scaleFactor = 1;
  }

  // An element placed by anchors and offsets; with an image when it should take the pointer.
  engine::RectTransform* Element(const char* name, engine::SceneObject* parent, engine::Vector2 anchorMin,
                                 engine::Vector2 anchorMax, engine::Vector2 offsetMin, engine::Vector2 offsetMax,
                                 bool takesPointer = true) {
    engine::SceneObject* o = engine::SceneObject::Create(name, &(parent ? parent : canvasObject)->GetTransform());
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->offsetMin = offsetMin;
    rt->offsetMax = offsetMax;
    if (takesPointer) o->AddComponent<engine::Image>();
    return rt;
  }
  // An element of the given size at a point of the canvas (lower-left origin).
  engine::RectTransform* Box(const char* name, engine::Vector2 at, engine::Vector2 size,
                             engine::SceneObject* parent = nullptr) {
    return Element(name, parent, {0, 0}, {0, 0}, at, at + size);
  }
  void Click(engine::Vector2 at) {
    PressAt(at);
    Step();
    Release();
    Step();
  }

  engine::SceneObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};
