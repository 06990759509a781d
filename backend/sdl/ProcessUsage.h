#pragma once
// What the running process has used so far: CPU time of all its threads and memory.

#include <chrono>
#include <cstddef>

namespace backend {

struct ProcessMemory {
  std::size_t rssKiB = 0;      // resident now
  std::size_t peakRssKiB = 0;  // the most resident so far
  std::size_t pssKiB = 0;      // resident, each shared page divided among the processes that map it

  // Reads /proc/self/status and smaps_rollup (a few milliseconds); a missing figure reads 0.
  static ProcessMemory Now();
};

// User + system seconds of all threads so far.
double ProcessCpuSeconds();

// When the kernel started this process, on the steady clock (to the kernel's 10 ms tick).
std::chrono::steady_clock::time_point ProcessStartTime();

}  // namespace backend
