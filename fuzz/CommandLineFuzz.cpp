// The command line: arguments cut at NUL bytes.

#include "fuzz/FuzzRun.h"
#include "program/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  program::ParseCommandLine(fuzz::Split(data, size, 16, false), error);
  return 0;
}
