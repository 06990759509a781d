/*
 * Drives the demo screen with simulated clicks and typed text, and reads the outcome from its
 * status line. The fixture loads the screen as the only scene, and a click goes to the centre of a
 * named control's screen rectangle. Every control writes to the same line, so each check has to
 * come before the next click.
 */
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/DemoScreen.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

class DemoScreenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(1280, 720);
    SceneManager::SetBuildList({{"Demo", scenes::BuildDemoScreen}});
    SceneManager::LoadScene(0);
    Step();
  }
  Vector2 CentreOf(const char* name) { return FindObject(name)->GetComponent<RectTransform>()->ScreenRect().Center(); }
  std::string Status() { return FindObject("Status")->GetComponent<Text>()->text; }
  // Press and release get a frame each, so the interface sees the button go down and then up.
  void ClickAt(Vector2 at) {
    PressAt(at);
    Step();
    Release();
    Step();
  }
};

TEST_F(DemoScreenTest, EachControlReportsIntoTheStatusLine) {
  ClickAt(CentreOf("Button"));
  EXPECT_EQ(Status(), "Button: pressed 1 time");
  EXPECT_TRUE(Logs().Contains("Property with key killCount is updated. Current value: 1")) << "the counters hear presses";
  ClickAt(CentreOf("Checkbox"));
  EXPECT_EQ(Status(), "Check box: off");
  // A click on the middle of the slider sets it to the middle value, hence 50.
  ClickAt(CentreOf("Slider"));
  EXPECT_EQ(Status(), "Slider: 50");
  // The click comes first so that the search field has the focus when the text arrives.
  ClickAt(CentreOf("Search"));
  Input::QueueText("Peru");
  Step();
  EXPECT_EQ(Status(), "Search: Peru");
}

}  // namespace
