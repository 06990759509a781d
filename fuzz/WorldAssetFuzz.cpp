// The world asset (countries.bin) on arbitrary bytes: refused with a reason or read whole, every
// index inside its shape.

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "content/WorldAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    const WorldData::WorldAsset asset = WorldData::WorldAsset::Parse(bytes);
    for (const WorldData::CountryShape& country : asset.countries) {
      for (std::uint32_t index : country.triangles)
        if (index >= country.points.size()) std::abort();
      for (const auto& border : country.borders)
        for (std::uint32_t index : border)
          if (index >= country.points.size()) std::abort();
    }
  } catch (const std::runtime_error&) {
  }
  return 0;
}
