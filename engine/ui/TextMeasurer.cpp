#include "engine/ui/TextMeasurer.h"

#include <algorithm>

#include "engine/Culture.h"
#include "engine/text/TextShaper.h"

namespace engine {
namespace {

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

const TextMeasurer& TextMeasurer::Current() { return TextShaper::Shared(); }

TextLayout FallbackTextMeasurer::Layout(const TextLayoutRequest& request) const {
  const std::u32string text = DecodeUtf8(request.text);
  TextLayout layout;
  layout.lineHeight = request.fontSize * 1.2f * request.lineSpacing;
  layout.ascent = request.fontSize;
  auto advance = [&](char32_t c) { return request.fontSize * (IsWide(c) ? 1.0f : 0.5f); };
  int lineStart = 0;
  float lineWidth = 0;
  int lastBreak = -1;         // index after which the line may break
  float widthAtBreak = 0;
  auto endLine = [&](int nextStart, float width) {
    layout.lineStarts.push_back(lineStart);
    layout.lineWidths.push_back(width);
    lineStart = nextStart;
  };
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    const char32_t c = text[i];
    if (c == U'\n') {
      endLine(i + 1, lineWidth);
      lineWidth = 0;
      lastBreak = -1;
      continue;
    }
    const float w = advance(c);
    if (request.width > 0 && lineWidth + w > request.width && i > lineStart) {
      if (lastBreak >= lineStart) {
        endLine(lastBreak + 1, widthAtBreak);
        lineWidth -= widthAtBreak;
      } else {
        endLine(i, lineWidth);
        lineWidth = 0;
      }
      lastBreak = -1;
    }
    lineWidth += w;
    if (c == U' ' || IsWide(c)) {
      lastBreak = i;
      widthAtBreak = lineWidth;
    }
  }
  endLine(static_cast<int>(text.size()), lineWidth);
  if (request.glyphs) layout.lineGlyphs.resize(layout.lineStarts.size());
  layout.size = {*std::max_element(layout.lineWidths.begin(), layout.lineWidths.end()),
                 layout.lineHeight * static_cast<float>(layout.lineStarts.size())};
  return layout;
}

}  // namespace engine
