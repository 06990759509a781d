#pragma once
// Runs frames without a window, paced like a display would pace them.

namespace engine {

// Runs `frames` frames (until a quit request when frames < 0) at the target frame rate
// (60 when none is set) and returns the exit code asked for, 0 by default.
int RunWithoutWindow(int frames);

}  // namespace engine
