#pragma once
// When the next frame runs. Run until quit, a loop rests once the picture has settled and
// nothing plays or is due: it wakes for input, for the next due routine, and after at most the
// longest frame, so game time keeps pace with real time. Otherwise frames follow the target
// rate, or the display's when the backend's showing a picture waits for it.

namespace engine {

struct PacingFacts {
  bool rests = true;         // the loop runs until quit (a counted run never rests)
  bool paced = true;         // false: frames back to back (benchmarks)
  bool displayPaces = true;  // showing a drawn picture waits for the display
  int targetRate = -1;       // frames a second; −1 leaves it to the display
  bool settled = false;      // the picture is drawn exactly and nothing is on its way to it
  bool sounding = false;     // a sound or a voice plays, or was asked for this frame
  double secondsUntilDue = 0;
  bool drew = false;         // this frame's picture is to be shown
  double frameStart = 0;     // when this frame began, on the backend's clock
};

struct FrameWait {
  double restSeconds = 0;  // wait for input up to this long
  double notBefore = 0;    // then begin the next frame no earlier than this, on the backend's clock
};

// The rate frames follow when neither the program nor the display sets one.
constexpr int DEFAULT_FRAME_RATE = 60;
// A frame that changed too little to be shown waits this long for the next beat.
constexpr double BEAT_SECONDS = 0.008;

FrameWait DecideWait(const PacingFacts& facts);

}  // namespace engine
