#pragma once
// Unicode-block tests of single characters, for choosing a font by script.

namespace LocalizeSpace::CharExtensions {

// In the block CJK Unified Ideographs (U+4E00–U+9FFF).
bool IsCJK(char16_t character);
// In the block Hangul Syllables (U+AC00–U+D7AF).
bool IsHangul(char16_t character);
// In the block Arabic (U+0600–U+06FF).
bool IsArabic(char16_t character);

}  // namespace LocalizeSpace::CharExtensions
