// The placement asset (objects.json) on arbitrary text: the placements it gives, each logged
// skip one bounded line, and a small crowd spread apart.

#include <cstdlib>
#include <string>

#include "content/GlobeObjectPlacement.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetQuiet(true), true);
  (void)quiet;
  engine::LogCapture logs;
  std::vector<GlobeObjectPlacement> placements =
      GlobeObjectPlacement::Parse(std::string(reinterpret_cast<const char*>(data), size));
  for (const engine::LogEntry& entry : logs.Entries())
    if (entry.text.size() > 4 * engine::Log::MAX_LINE_CHARACTERS + 32) std::abort();
  // NOTE: spreading compares every pair; the shipped asset holds a few hundred.
  if (placements.size() <= 64) GlobeObjectPlacement::Spread(placements, 2, 5);
  return 0;
}
