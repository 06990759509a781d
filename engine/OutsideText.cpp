/*
 * Turns raw bytes into cleaned UTF-8 in a single pass. Clean decodes and filters code points and
 * hands them to Kept, which buffers one line at a time because excess direction marks can only be
 * judged on a complete line.
 */
#include "engine/OutsideText.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Bidi.h"
#include "engine/Culture.h"

namespace engine::OutsideText {
namespace {

bool IsExplicitMark(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

// The kept code points, lines apart; a line's excess direction marks are removed as it ends.
class Kept {
 public:
  void Add(char32_t c) {
    marks_ |= IsExplicitMark(c);
    line_.push_back(c);
    if (c == U'\n') EndLine();
  }
  std::string Text() {
    // The last line may have no line feed, so it is ended here.
    EndLine();
    return EncodeUtf8(text_);
  }

 private:
  void EndLine() {
    // Lines without marks skip the search. The merge below relies on the indices being in
    // ascending order.
    const std::vector<std::size_t> excess = marks_ ? Bidi::ExcessMarks(line_) : std::vector<std::size_t>();
    std::size_t next = 0;
    for (std::size_t i = 0; i < line_.size(); ++i) {
      if (next < excess.size() && excess[next] == i) {
        ++next;
        continue;
      }
      text_.push_back(line_[i]);
    }
    line_.clear();
    marks_ = false;
  }
  std::u32string text_, line_;
  bool marks_ = false;
};

}  // namespace

std::string Clean(std::string_view text, std::size_t maxCharacters) {
  Kept kept;
  // U8_NEXT is used with 32-bit offsets, so bytes beyond INT32_MAX are ignored.
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  std::size_t count = 0;
  for (std::int32_t at = 0; at < length && count < maxCharacters;) {
    UChar32 c = 0;
    U8_NEXT(text.data(), at, length, c);
    if (c < 0) c = 0xFFFD;
    if (c == '\r') {
      // Both bytes become one character: "a\r\nb" counts as 3.
      if (at < length && text[at] == '\n') ++at;
      c = '\n';
    }
    if (c == '\t') c = ' ';
    if ((c < 0x20 && c != '\n') || (c >= 0x7F && c < 0xA0)) continue;
    kept.Add(static_cast<char32_t>(c));
    // Counted before excess marks are removed, so the result can be shorter than the limit.
    ++count;
  }
  return kept.Text();
}

}  // namespace engine::OutsideText
