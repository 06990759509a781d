#pragma once
// A face as found on the system: what the backend opens to rasterize its glyphs.

#include <string>

namespace engine {

struct FontFace {
  std::string family;
  std::string file;
  int index = 0;  // face within the file
};

}  // namespace engine
