#include "backend/sdl/ProcessUsage.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace backend {
namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

double ClockSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Calls `use(name, kib)` for each "Name: N kB" line of the file.
template <class Use>
void ReadKiBFields(const char* file, Use use) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name;
    std::size_t kib = 0;
    if (fields >> name >> kib) use(name, kib);
  }
}

}  // namespace

ProcessMemory ProcessMemory::Now() {
  ProcessMemory memory;
  ReadKiBFields("/proc/self/status", [&](const std::string& name, std::size_t kib) {
    if (name == "VmRSS:") memory.rssKiB = kib;
    if (name == "VmHWM:") memory.peakRssKiB = kib;
  });
  ReadKiBFields("/proc/self/smaps_rollup", [&](const std::string& name, std::size_t kib) {
    if (name == "Pss:") memory.pssKiB = kib;
  });
  return memory;
}

double ProcessCpuSeconds() {
  rusage self{};
  return getrusage(RUSAGE_SELF, &self) == 0 ? Seconds(self.ru_utime) + Seconds(self.ru_stime) : 0;
}

std::chrono::steady_clock::time_point ProcessStartTime() {
  // NOTE: field 22 of /proc/self/stat counts clock ticks since boot; the command name (field 2)
  // may hold spaces, so the fields are counted after its closing parenthesis.
  std::ifstream file("/proc/self/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string field;
  unsigned long long startTicks = 0;
  for (int index = 3; index <= 22 && fields >> field; ++index)
    if (index == 22) startTicks = std::stoull(field);
  const double sinceBoot = static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
  const double age = ClockSeconds(CLOCK_BOOTTIME) - sinceBoot;
  return std::chrono::steady_clock::now() -
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(age));
}

}  // namespace backend
