#pragma once
// Holds the running program in one state for a fixed time once the globe is up, then ends it:
// spinning (as it starts), paused (a Space press, as a user pauses the spin), resting (paused
// and left alone until its decorations rest) or dragging (a steady circular drag over the
// globe). The input is pushed as window-system events.
//
//   globe scene loaded, settle, the state's input begins, lead, held `seconds`, quit

#include <optional>

#include "engine/Event.h"
#include "program/CommandLine.h"
#include "program/StatsReport.h"

namespace program {

class BenchRun {
 public:
  BenchRun(BenchState state, double seconds, const backend::PlatformStats& stats);

  // The counters when the held time began and ended; empty until then.
  const std::optional<StatsMark>& Begin() const { return begin_; }
  const std::optional<StatsMark>& End() const { return end_; }

 private:
  using Clock = backend::PlatformStats::Clock;
  void OnFrame();
  double LeadSeconds() const;
  void Drive(double sinceInput);

  BenchState state_;
  double seconds_;
  const backend::PlatformStats& stats_;
  std::optional<Clock::time_point> loaded_, inputStart_;
  bool pressed_ = false, released_ = false;  // the state's first input went down, and up again
  std::optional<StatsMark> begin_, end_;
  engine::Subscription loadedSub_, frameSub_;
};

}  // namespace program
