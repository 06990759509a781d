#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayoutCache.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight,
};

// A label: text laid out in the element's rectangle.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  std::string font;  // a family name; empty: the default face for the text's script
  float fontSize = 14;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // break lines at the rectangle's width

  // Laid out for the current rectangle width (no width limit when not wrapping).
  TextLayout Layout() const;
  // Index (in code points) of the first character of each line.
  std::vector<int> LineStartIndices() const { return Layout().lineStarts; }
  float PreferredWidth() const;
  float PreferredHeight() const;
  // The request's layout with its glyphs, kept while the request stays the same (drawing).
  const TextLayout& GlyphLayout(const TextLayoutRequest& request) const { return layoutCache_.Get(request); }

 private:
  mutable TextLayoutCache layoutCache_;
};

}  // namespace engine
