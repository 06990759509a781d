#include "engine/Input.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

class InputTest : public testing_support::EngineTest {};

TEST_F(InputTest, PressAndReleaseInOneFrameStillCount) {
  PressAt({10, 20});
  Release();
  Step();
  EXPECT_TRUE(Input::ButtonWentDown(0));
  EXPECT_TRUE(Input::ButtonWentUp(0));
  EXPECT_FALSE(Input::IsButtonHeld(0));
  EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
  Step();
  EXPECT_FALSE(Input::ButtonWentDown(0));
  EXPECT_FALSE(Input::ButtonWentUp(0));
}

TEST_F(InputTest, HeldAcrossFrames) {
  PressAt({1, 1});
  Step();
  MoveTo({5, 6});
  Step();
  EXPECT_TRUE(Input::IsButtonHeld(0));
  EXPECT_FALSE(Input::ButtonWentDown(0));
  EXPECT_EQ(Input::PointerPosition(), Vector2(5, 6));
  Release();
  Step();
  EXPECT_TRUE(Input::ButtonWentUp(0));
}

TEST_F(InputTest, FirstTouchIsThePrimaryPointer) {
  Input::QueueTouch(7, TouchPhase::Began, {100, 100});
  Step();
  EXPECT_TRUE(Input::ButtonWentDown(0));
  Input::QueueTouch(8, TouchPhase::Began, {300, 100});
  Input::QueueTouch(7, TouchPhase::Moved, {110, 90});
  Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).delta, Vector2(10, -10));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Input::PointerPosition(), Vector2(110, 90)) << "the second finger does not move the pointer";
  Input::QueueTouch(8, TouchPhase::Ended, {300, 100});
  Step();
  EXPECT_TRUE(Input::IsButtonHeld(0)) << "only the first touch drives the button";
  Input::QueueTouch(7, TouchPhase::Ended, {110, 90});
  Step();
  EXPECT_TRUE(Input::ButtonWentUp(0));
  EXPECT_EQ(Input::TouchCount(), 1);  // ended touches show for the frame they end in
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, KeysAndText) {
  Input::QueueKey(Key::Escape, true);
  Input::QueueComposition("ㅎ");
  Step();
  EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
  EXPECT_EQ(Input::CompositionText(), "ㅎ");
  Input::QueueText("한");
  Input::QueueText("국");
  Step();
  EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
  EXPECT_TRUE(Input::IsKeyHeld(Key::Escape));
  EXPECT_EQ(Input::TextEntered(), "한국");
  EXPECT_EQ(Input::CompositionText(), "");
}

}  // namespace
