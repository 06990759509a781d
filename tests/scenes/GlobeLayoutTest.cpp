// The main screen's controls at the window sizes people use: every one on screen, none over another.

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GlobeScene.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

class GlobeLayoutTest : public testing_support::EngineTest {};

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x 100 and another starting at x 100 give false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST_F(GlobeLayoutTest, EveryControlIsOnScreenAndNoneOverlapsAnother) {
  SceneManager::SetBuildList({{"GlobeMainScene", scenes::BuildGlobeMainScene}});
  SceneManager::LoadScene(0);
  Step();
  SceneObject* canvas = FindObject("MainCanvas");
  ASSERT_NE(canvas, nullptr);
  for (const auto& [width, height] : {std::pair{1200, 400}, {800, 600}, {450, 700}, {1920, 1080}, {1280, 720}}) {
    Screen::SetSize(width, height);
    // The layout gets a frame to follow the new size before any rectangle is read.
    Step();
    // The controls are the canvas's visible children that draw something, less the full-screen layers.
    struct Control {
      std::string name;
      Rect rect;
    };
    std::vector<Control> controls;
    for (Transform* child : canvas->GetTransform().Children()) {
      SceneObject& object = child->Owner();
      auto* rect = object.GetComponent<RectTransform>();
      if (!object.ActiveInHierarchy() || !rect || !object.GetComponentInChildren<Graphic>()) continue;
      // A control can be active and still be faded out by its canvas group; at an alpha of 0.01 or
      // less it counts as not there.
      if (CanvasGroup::EffectiveAlpha(object) <= 0.01f) continue;
      const Rect r = rect->ScreenRect();
      // Both sides must fill the screen for a child to be skipped. A bar 1200 wide and 50 high on
      // a 1200×400 screen is still checked.
      if (r.width >= static_cast<float>(width) && r.height >= static_cast<float>(height)) continue;
      controls.push_back({object.Name(), r});
    }
    // Without this, filters that removed everything would let the loops below pass with nothing
    // checked.
    ASSERT_GT(controls.size(), 8u);
    const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const Rect& r = controls[i].rect;
      // The right and the far vertical edge may pass the screen by half a pixel, which allows for
      // rounding after scaling.
      EXPECT_TRUE(r.x >= screen.x && r.y >= screen.y && r.xMax() <= screen.xMax() + 0.5f && r.yMax() <= screen.yMax() + 0.5f)
          << controls[i].name << " leaves the " << width << "×" << height << " screen";
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(Overlap(r, controls[j].rect))
            << controls[i].name << " overlaps " << controls[j].name << " at " << width << "×" << height;
    }
  }
}

TEST_F(GlobeLayoutTest, TheInterfaceScalesWithTheWindowWithinBounds) {
  SceneObject* object = SceneObject::Create("Canvas");
  object->AddComponent<RectTransform>();
  auto* canvas = object->AddComponent<Canvas>();
  canvas->referenceResolution = {1280, 720};
  // The scale is 1 at the reference size and 1.5 at 1920×1080. It stops at 2, though 3840×2160 is
  // three times the reference, and at 0.75, though 450 is only about 0.35 of the reference width.
  for (const auto& [width, height, scale] : {std::tuple{1280, 720, 1.0f}, {2560, 1440, 2.0f}, {3840, 2160, 2.0f},
                                             {800, 600, 0.75f}, {450, 700, 0.75f}, {1920, 1080, 1.5f}}) {
    // No frame is stepped, so the factor has to follow the screen size as soon as it is asked for.
    Screen::SetSize(width, height);
    EXPECT_NEAR(canvas->ScaleFactor(), scale, 0.01f) << width << "×" << height;
  }
}

}  // namespace
