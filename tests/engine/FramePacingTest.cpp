// When the next frame runs: the rest on a settled picture, what wakes it, and the pacing.

#include "engine/FramePacing.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Time.h"

using namespace engine;

namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();

// A window run until quit, its picture settled, nothing playing or due, the frame begun at 10 s.
PacingFacts Resting() {
  PacingFacts facts;
  facts.settled = true;
  facts.secondsUntilDue = NEVER;
  facts.drew = true;
  facts.frameStart = 10;
  return facts;
}

TEST(FramePacingTest, TheLoopRestsOnASettledPictureUntilInputOrWhatIsDue) {
  const struct Case {
    const char* name;
    void (*change)(PacingFacts&);
    double rest, notBefore;
  } CASES[] = {
      {"nothing due: the longest frame", [](PacingFacts&) {}, Time::MAX_FRAME_TIME, 0},
      {"a routine due sooner", [](PacingFacts& f) { f.secondsUntilDue = 0.1; }, 0.1, 0},
      {"a frame due at once", [](PacingFacts& f) { f.secondsUntilDue = 0; }, 0, 0},
      {"not settled", [](PacingFacts& f) { f.settled = false; }, 0, 0},
      {"a sound plays", [](PacingFacts& f) { f.sounding = true; }, 0, 0},
      {"a counted run", [](PacingFacts& f) { f.rests = false; }, 0, 0},
      {"not settled and nothing shown: the next beat",
       [](PacingFacts& f) {
         f.settled = false;
         f.drew = false;
       },
       BEAT_SECONDS, 0},
      {"nothing shown at a rate of its own: no beat",
       [](PacingFacts& f) {
         f.settled = false;
         f.drew = false;
         f.targetRate = 30;
       },
       0, 10 + 1.0 / 30},
      {"a target rate paces the frames", [](PacingFacts& f) { f.targetRate = 20; }, Time::MAX_FRAME_TIME, 10.05},
      {"no display to wait on: the default rate",
       [](PacingFacts& f) {
         f.displayPaces = false;
         f.settled = false;
       },
       0, 10 + 1.0 / DEFAULT_FRAME_RATE},
      {"unpaced without a display: back to back",
       [](PacingFacts& f) {
         f.displayPaces = false;
         f.paced = false;
         f.settled = false;
         f.drew = false;
       },
       0, 0},
  };
  for (const Case& c : CASES) {
    PacingFacts facts = Resting();
    c.change(facts);
    const FrameWait wait = DecideWait(facts);
    EXPECT_DOUBLE_EQ(wait.restSeconds, c.rest) << c.name;
    EXPECT_DOUBLE_EQ(wait.notBefore, c.notBefore) << c.name;
  }
}

}  // namespace
