#pragma once
// Text layout and glyphs from the system's fonts: fontconfig finds the faces, each character
// takes the first face that has it (Latin and Cyrillic, Arabic, Chinese and Japanese, Korean,
// icons, emoji), HarfBuzz shapes the runs and ICU finds the line breaks. The same layout serves
// measuring (the interface model's line generation) and drawing; it needs no window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/TextMeasurer.h"

namespace backend {

struct PlacedGlyph {
  int face = 0;
  std::uint32_t glyph = 0;
  float x = 0;        // pen position on the line, in units of the requested font size
  float y = 0;        // offset from the baseline, up
  int character = 0;  // index (code points) of the character it draws
};

struct LaidOutLine {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;
};

struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;  // bearing from the pen position, pixels (top: up from the baseline)
  bool color = false;     // RGBA (emoji) rather than coverage
  std::vector<std::uint8_t> pixels;  // RGBA, rows from the top
};

class FontLibrary : public engine::TextMeasurer {
 public:
  // The process-wide library, its faces found on first use.
  static std::shared_ptr<FontLibrary> Shared();
  ~FontLibrary() override;

  bool HasFaces() const;
  engine::TextLayout Layout(const engine::TextLayoutRequest& request) const override;
  // The lines with their glyphs, for drawing; `ascent` (units) is the baseline's depth below
  // the top of a line.
  std::vector<LaidOutLine> LayOutGlyphs(const engine::TextLayoutRequest& request, float& lineHeight,
                                        float& ascent) const;
  GlyphBitmap Rasterize(int face, std::uint32_t glyph, int pixelSize) const;
  // The face and glyph that draw a character of a family (icons); false when it has none.
  bool FindGlyph(const std::string& family, char32_t character, int& face, std::uint32_t& glyph) const;
  // The family names in fallback order, as found.
  std::vector<std::string> FaceNames() const;

 private:
  FontLibrary();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace backend
