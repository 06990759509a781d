#pragma once
// What the running process has used so far: CPU time of all its threads and resident memory.

#include <chrono>
#include <cstddef>

namespace backend {

struct ProcessUsage {
  double cpuSeconds = 0;      // user + system, all threads
  std::size_t rssKiB = 0;     // resident now
  std::size_t peakRssKiB = 0;  // the most resident so far

  // Reads the figures of this moment (getrusage, /proc/self/status); a missing one reads 0.
  static ProcessUsage Now();
};

// When the kernel started this process, on the steady clock (to the kernel's 10 ms tick).
std::chrono::steady_clock::time_point ProcessStartTime();

}  // namespace backend
