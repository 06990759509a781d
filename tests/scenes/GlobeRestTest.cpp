// The globe left alone: once nobody has pressed, typed, scrolled or touched for the idle time,
// its decorations stand still and the loop draws nothing more; the next press brings them back.

#include "engine/FrameLoop.h"
#include "engine/SceneObject.h"
#include "globe/EarthDetail_AircraftsController.h"
#include "tests/scenes/MainSceneTest.h"

using namespace engine;

namespace {

class GlobeRestTest : public testing_support::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    LoadMainScene();  // the spin held, as a paused one
    FrameLoopOptions options;
    options.displayPaces = false;
    loop_ = std::make_unique<FrameLoop>(options);
    input_.width = 1280;
    input_.height = 720;
  }
  void TearDown() override {
    loop_.reset();
    MainSceneTest::TearDown();
  }

  // Runs the frames of `seconds` as a backend would, waiting as long as the loop lets it
  // between them; returns how many pictures were drawn.
  int Run(double seconds) {
    const double end = input_.seconds + seconds;
    int drawn = 0;
    while (input_.seconds < end) {
      const FrameOutput& out = loop_->Step(input_);
      input_.events.clear();
      drawn += out.picture != nullptr;
      input_.seconds += std::max({FRAME, out.restSeconds, out.notBefore - input_.seconds});
    }
    return drawn;
  }
  void Push(InputEventKind kind, bool on) {
    InputEvent event;
    event.kind = kind;
    event.on = on;
    event.position = CORNER;
    input_.events.push_back(event);
  }
  // The button down for a frame, and up again.
  void Press() {
    Push(InputEventKind::Button, true);
    Run(FRAME);
    Push(InputEventKind::Button, false);
  }
  static Quaternion AircraftPath() {
    return FindObjectOfType<Earth::Rotation::EarthDetail_AircraftsController>()->GetTransform().LocalRotation();
  }

  // Where a press meets no control and not the globe.
  static constexpr Vector2 CORNER{5, 360};
  std::unique_ptr<FrameLoop> loop_;
  FrameInput input_;
};

TEST_F(GlobeRestTest, LeftAloneTheGlobeStopsDrawingAndAPressBringsItsMotionBack) {
  EXPECT_GT(Run(Input::IDLE_SECONDS / 2), 0) << "the aircraft, ships and the pulse still move";
  Run(Input::IDLE_SECONDS / 2 + 1);
  const Quaternion rested = AircraftPath();
  EXPECT_EQ(Run(30), 0) << "nothing drawn once rested";
  EXPECT_EQ(AircraftPath(), rested);

  Push(InputEventKind::Pointer, false);
  Press();
  EXPECT_GT(Run(1), 0) << "the motion is drawn again";
  EXPECT_NE(AircraftPath(), rested);
}

}  // namespace
