#pragma once
// The engine's side of a backend's frames, one frame a call, so that any backend can drive it:
// a desktop loop that waits between frames, or a browser that calls it once per animation
// frame. A step applies the input, runs the frame, builds its draw list and decides whether the
// picture visibly changed, gathers the sounds, speech and pictures the backend is to handle,
// and says how long the backend may rest. A backend's frame:
//
//   input: its events since the last frame, the surface's size, the seconds on its clock, and
//          what its sound, voice and renderer are still doing
//   const FrameOutput& out = loop.Step(input);
//   draw out.picture when there is one (its glyphs from out.faces); play out.audio and out.speech;
//   decode out.picturesAhead; open out.urlsToOpen; apply out.resolution; end on out.quit
//   wait for input up to out.restSeconds, then until out.notBefore on its clock

#include <functional>
#include <memory>
#include <string>

#include "engine/Frame.h"

namespace engine {

struct FrameLoopOptions {
  bool rests = true;         // may rest on a settled picture (false: a counted run)
  bool paced = true;         // false: frames back to back (benchmarks)
  bool displayPaces = true;  // showing a drawn picture waits for the display
  // Whether the backend has a voice for a language code; none: texts are not read aloud by it.
  std::function<bool(const std::string&)> voices;
};

class FrameLoop {
 public:
  explicit FrameLoop(FrameLoopOptions options);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // Runs one frame on the input; the output holds until the next call.
  const FrameOutput& Step(const FrameInput& input);
  // The picture as it is now, built again to be drawn whatever changed (a screenshot's), and
  // nothing else to do.
  const FrameOutput& Redraw();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
