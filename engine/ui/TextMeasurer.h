#pragma once
// How text is laid out: where lines break for a width, and how large the lines are. The text
// backend installs the real one (shaping and culture line breaking); a simple fallback serves
// headless runs.

#include <memory>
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
};

struct TextLayout {
  std::vector<int> lineStarts;  // index (in code points) of the first character of each line
  std::vector<float> lineWidths;
  float lineHeight = 0;
  Vector2 size{0, 0};  // width of the widest line, height of all lines
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextLayout Layout(const TextLayoutRequest& request) const = 0;

  static const TextMeasurer& Current();
  // Replaces the measurer (null: back to the fallback).
  static void Install(std::shared_ptr<const TextMeasurer> measurer);
};

// Fixed advances: half the font size a character (the full size for wide East Asian ones),
// lines 1.2 font sizes high, breaks after spaces or between wide characters.
class FallbackTextMeasurer : public TextMeasurer {
 public:
  TextLayout Layout(const TextLayoutRequest& request) const override;
};

}  // namespace engine
