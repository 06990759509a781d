#pragma once
// How much of a screenshot's rectangle is light, as text and pictures are on a dark panel.

#include <stb/stb_image.h>

#include <filesystem>

namespace testing_support {

// The share of the picture's light pixels inside a rectangle (fractions of the picture, from
// the upper left).
inline float BrightShare(const std::filesystem::path& file, float x0, float y0, float x1, float y1) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 3);
  if (!data) return 0;
  long bright = 0, count = 0;
  for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
    for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x) {
      const unsigned char* p = data + (static_cast<std::size_t>(y) * w + x) * 3;
      bright += (p[0] + p[1] + p[2]) / 3 > 100;
      ++count;
    }
  stbi_image_free(data);
  return count ? static_cast<float>(bright) / static_cast<float>(count) : 0;
}

}  // namespace testing_support
