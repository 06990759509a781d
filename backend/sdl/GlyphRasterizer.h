#pragma once
// Glyph pictures from the faces the engine's text layout found: FreeType renders each glyph the
// layout placed, at the pixel size it is drawn at (colour emoji scaled from their fixed size).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/FontFace.h"

namespace backend {

struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;  // bearing from the pen position, pixels (top: up from the baseline)
  bool color = false;     // RGBA (emoji) rather than coverage
  std::vector<std::uint8_t> pixels;  // RGBA, rows from the top
};

class GlyphRasterizer {
 public:
  explicit GlyphRasterizer(const std::vector<engine::FontFace>& faces);
  ~GlyphRasterizer();
  GlyphRasterizer(const GlyphRasterizer&) = delete;
  GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

  // The glyph of the face (an index into the layout's faces); empty when it cannot be drawn.
  GlyphBitmap Rasterize(int face, std::uint32_t glyph, int pixelSize) const;
  // The first face that has the character, and its glyph there; false when none has it.
  bool Find(char32_t character, int& face, std::uint32_t& glyph) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace backend
