#pragma once
// Right-to-left text for a renderer that only lays glyphs out from left to right: the Unicode
// bidirectional algorithm orders each line for display, and Arabic letters take their joined
// presentation forms (FriBidi). Texts are UTF-8.

#include <string>

namespace engine::Bidi {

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
// The Arabic shaping facility: diacritics (tashkeel) dropped unless kept, digits 0–9 turned into
// Arabic-Indic digits when asked, then the lines in display order on a right-to-left base.
std::string ShapeArabic(const std::string& text, bool keepDiacritics, bool hinduDigits);

}  // namespace engine::Bidi
