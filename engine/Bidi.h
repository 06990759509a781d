#pragma once
// Right-to-left text for a renderer that only lays glyphs out from left to right: the Unicode
// bidirectional algorithm orders each line for display, and Arabic letters take their joined
// presentation forms (FriBidi). Texts are UTF-8.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Bidi {

// FriBidi is never given explicit embeddings, overrides or isolates nested deeper than this in
// one paragraph, nor more openings than MAX_EXPLICIT_MARKS: it damages its heap near its own
// depth limit.
constexpr int MAX_EXPLICIT_DEPTH = 4;
constexpr int MAX_EXPLICIT_MARKS = 16;
// The places (code points, rising) of a paragraph's explicit marks past those bounds, with the
// ends that close them and ends that close nothing. Every function here treats them as absent.
std::vector<std::size_t> ExcessMarks(std::u32string_view paragraph);

enum class Direction { Auto, LeftToRight, RightToLeft };

// Each line in display order: runs reordered, Arabic joined into presentation forms (lam-alef
// as one ligature), brackets mirrored. Auto takes the direction of the line's first strong letter.
// Line breaks stay where they are; CR characters are dropped.
std::string ToVisual(const std::string& text, Direction base = Direction::Auto);
// Whether any character is written from right to left (Arabic, Hebrew, …).
bool HasRightToLeft(const std::string& text);
// Wraps one line that is already in display order in a left-to-right override (LRO … PDF), so
// a renderer that reorders by the bidirectional algorithm draws it as it stands.
std::string MarkVisual(const std::string& line);
// What a label shows of a logical text: the lines with right-to-left characters in display
// order and marked; a text without any is returned unchanged.
std::string ForDisplay(const std::string& text);
// Where each character of a one-line logical text stands in what ForDisplay makes of it (code
// points of the result) and whether it reads from right to left; a letter joined into a ligature
// takes the ligature's place.
struct DisplayPlace {
  int index = 0;
  bool rightToLeft = false;
};
std::vector<DisplayPlace> DisplayPlaces(const std::string& line);
// The Arabic shaping facility: diacritics (tashkeel) dropped unless kept, digits 0–9 turned into
// Arabic-Indic digits when asked, then the lines in display order on a right-to-left base.
std::string ShapeArabic(const std::string& text, bool keepDiacritics, bool hinduDigits);

// For a renderer that shapes runs itself: the embedding level of each character of one paragraph
// (odd: right to left), by the bidirectional algorithm. A line marked by MarkVisual is all even.
std::vector<int> Levels(const std::u32string& paragraph, Direction base = Direction::Auto);

struct Run {
  int start = 0, end = 0;  // code points [start, end) of the paragraph
  bool rightToLeft = false;
};
// The runs of equal level within the characters [from, to) of a paragraph, in display order from
// left to right; each is shaped in its own direction.
std::vector<Run> DisplayRuns(const std::vector<int>& levels, int from, int to);

}  // namespace engine::Bidi
