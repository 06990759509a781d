#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

std::vector<std::string> events;

// Writes "<object>.<event>" for every pointer event it gets.
class Watcher : public Component,
                public PointerEnterHandler,
                public PointerExitHandler,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerClickHandler,
                public BeginDragHandler,
                public DragHandler,
                public EndDragHandler {
 public:
  void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
  void OnPointerExit(const PointerEventData&) override { Note("exit"); }
  void OnPointerDown(const PointerEventData&) override { Note("down"); }
  void OnPointerUp(const PointerEventData&) override { Note("up"); }
  void OnPointerClick(const PointerEventData&) override { Note("click"); }
  void OnBeginDrag(const PointerEventData&) override { Note("begin-drag"); }
  void OnDrag(const PointerEventData&) override { Note("drag"); }
  void OnEndDrag(const PointerEventData&) override { Note("end-drag"); }

 private:
  void Note(const char* what) { events.push_back(Owner().Name() + "." + what); }
};

class PointerEventsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    events.clear();
    a = Box("a", {0, 0}, {100, 100});
    b = Box("b", {200, 0}, {100, 100});
    a->Owner().AddComponent<Watcher>();
    b->Owner().AddComponent<Watcher>();
  }
  RectTransform* a = nullptr;
  RectTransform* b = nullptr;
  using Events = std::vector<std::string>;
};

TEST_F(PointerEventsTest, PressDragAndReleaseAcrossTwoElements) {
  MoveTo({50, 50});
  Step();
  PressAt({50, 50});
  Step();
  MoveTo({250, 50});
  Step();
  Release();
  Step();
  EXPECT_EQ(events, (Events{"a.enter", "a.down", "a.exit", "b.enter", "a.begin-drag", "a.drag", "a.up", "a.end-drag"}))
      << "the press owns the drag and the release; no click after a drag";
}

TEST_F(PointerEventsTest, ClickIsAPressAndReleaseOnTheSameElement) {
  Click({50, 50});
  EXPECT_EQ(events, (Events{"a.enter", "a.down", "a.up", "a.click"}));
  events.clear();
  PressAt({50, 50});
  Step();
  MoveTo({53, 52});  // below the drag threshold
  Step();
  Release();
  Step();
  EXPECT_EQ(events, (Events{"a.down", "a.up", "a.click"}));
  events.clear();
  PressAt({50, 50});
  Release();
  Step();
  EXPECT_EQ(events, (Events{"a.down", "a.up", "a.click"})) << "press and release in one frame";
}

TEST_F(PointerEventsTest, EventsGoToTheFirstHandlerUpTheHierarchy) {
  auto* button = a->Owner().AddComponent<Button>();
  int clicks = 0;
  button->onClick.Subscribe([&] { ++clicks; });
  Box("label", {10, 10}, {20, 20}, &a->Owner());  // a child without handlers, drawn over a
  Click({15, 15});
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  Click({15, 15});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, CanvasGroupsBlockOrLetThrough) {
  RectTransform* cover = Box("cover", {0, 0}, {100, 100});  // over a, without handlers
  Click({50, 50});
  EXPECT_TRUE(events.empty()) << "the cover takes the pointer";
  auto* group = cover->Owner().AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Click({50, 50});
  EXPECT_EQ(events, (Events{"a.enter", "a.down", "a.up", "a.click"}));
  EXPECT_EQ(EventSystem::ElementAt({50, 50}), &a->Owner());
}

TEST_F(PointerEventsTest, LaterSiblingsAndHigherCanvasesAreOnTop) {
  Box("over-a", {0, 0}, {100, 100})->Owner().AddComponent<Watcher>();
  Click({50, 50});
  EXPECT_EQ(events.front(), "over-a.enter");
  SceneObject* top = SceneObject::Create("TopCanvas");
  top->AddComponent<RectTransform>();
  auto* canvas = top->AddComponent<Canvas>();
  canvas->sortOrder = 5;
  Graphic* popup = Box("popup", {0, 0}, {800, 600}, top)->Owner().GetComponent<Graphic>();
  EXPECT_EQ(EventSystem::ElementAt({50, 50})->Name(), "popup");
  top->SetActive(false);
  EXPECT_EQ(EventSystem::ElementAt({50, 50})->Name(), "over-a");
  top->SetActive(true);
  popup->raycastTarget = false;
  EXPECT_EQ(EventSystem::ElementAt({50, 50})->Name(), "over-a") << "no longer a target";
  popup->raycastTarget = true;
  canvas->sortOrder = -1;
  EXPECT_EQ(EventSystem::ElementAt({50, 50})->Name(), "over-a") << "the canvas went below";
}

TEST_F(PointerEventsTest, TouchesDriveThePointerToo) {
  Input::QueueTouch(3, TouchPhase::Began, {250, 50});
  Step();
  Input::QueueTouch(3, TouchPhase::Ended, {250, 50});
  Step();
  EXPECT_EQ(events, (Events{"b.enter", "b.down", "b.up", "b.click", "b.exit"}));
}

}  // namespace
