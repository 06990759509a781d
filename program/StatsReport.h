#pragma once
// The --stats block: frame, CPU, memory and start-up figures of a run, printed at exit.

#include <cstddef>
#include <cstdint>
#include <string>

#include "backend/sdl/ProcessUsage.h"
#include "backend/sdl/SdlPlatform.h"

namespace program {

// The counters at one moment, so that a span of the run can be reported.
struct StatsMark {
  std::uint64_t framesRun = 0, framesDrawn = 0;
  double cpuSeconds = 0;
  backend::PlatformStats::Clock::time_point at;
  backend::ProcessMemory memory;  // read for the end of a span only, after the other figures

  // The start of a span; the end of one, with the memory.
  static StatsMark Begin(const backend::PlatformStats& stats);
  static StatsMark End(const backend::PlatformStats& stats);
  // Process start: nothing counted yet.
  static StatsMark ProcessStart();
};

// The block for the span from `from` to `to`, named by `span` ("the whole run"); memory as at
// `to`, start-up times from the process start.
std::string StatsReport(const backend::PlatformStats& stats, const StatsMark& from, const StatsMark& to,
                        const std::string& span);

}  // namespace program
