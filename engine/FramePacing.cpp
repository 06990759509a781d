#include "engine/FramePacing.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

FrameWait DecideWait(const PacingFacts& facts) {
  FrameWait wait;
  const bool rate = facts.targetRate > 0;
  if (facts.paced && (rate || !facts.displayPaces))
    wait.notBefore = facts.frameStart + 1.0 / (rate ? facts.targetRate : DEFAULT_FRAME_RATE);
  if (facts.rests && facts.settled && !facts.sounding)
    wait.restSeconds = std::min<double>(facts.secondsUntilDue, Time::MAX_FRAME_TIME);
  // Nothing shown, so the display did not hold the frame: wait for the next beat instead of spinning.
  if (wait.restSeconds <= 0 && !facts.drew && facts.displayPaces && !rate) wait.restSeconds = BEAT_SECONDS;
  return wait;
}

}  // namespace engine
