#pragma once
// How text is laid out: where lines break for a width, how large the lines are, and where each
// glyph stands. The engine's shaper (engine/text/TextShaper) is the one in use, with or without
// a window, so what a test measures is what the screen shows.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct TextLayoutRequest {
  std::string text;  // UTF-8
  std::string font;
  float fontSize = 14;
  float width = 0;       // 0 or less: no wrapping
  float lineSpacing = 1;
  bool glyphs = false;   // also place the glyphs of each line (for drawing)
};

struct PlacedGlyph {
  int face = 0;            // index into the shaper's faces
  std::uint32_t glyph = 0;
  float x = 0;             // pen position on the line, in units of the font size asked for
  float y = 0;             // offset from the baseline, up
  int character = 0;       // index (code points) of the character it draws
};

struct TextLayout {
  std::vector<int> lineStarts;  // index (in code points) of the first character of each line
  std::vector<float> lineWidths;
  float lineHeight = 0;
  float ascent = 0;  // depth of the baseline below the top of a line
  Vector2 size{0, 0};  // width of the widest line, height of all lines
  std::vector<std::vector<PlacedGlyph>> lineGlyphs;  // when asked for
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextLayout Layout(const TextLayoutRequest& request) const = 0;
  // The face and glyph that draw a character of a family (icons); false when it has none.
  virtual bool FindGlyph(const std::string& family, char32_t character, int& face, std::uint32_t& glyph) const = 0;

  static const TextMeasurer& Current();
};

// Fixed advances: half the font size a character (the full size for wide East Asian ones),
// lines 1.2 font sizes high, breaks after spaces or between wide characters. Measures when no
// font can be found on the system (nothing is drawn then).
class FallbackTextMeasurer : public TextMeasurer {
 public:
  TextLayout Layout(const TextLayoutRequest& request) const override;
  bool FindGlyph(const std::string&, char32_t, int&, std::uint32_t&) const override { return false; }
};

}  // namespace engine
