#pragma once
// How shown texts are read aloud where the voice cannot read them as written: Japanese kanji
// by their kana readings, Arabic words with their vowel marks. The forms are data
// (Spoken/<code>: one "shown<TAB>spoken" pair a line); the screen keeps the shown text.

#include <string>
#include <string_view>

namespace engine::SpokenForms {

// The text with every shown form of Spoken/<languageCode> that it contains replaced by its
// spoken form, the longest first; a form is never matched inside a longer word of a script that
// writes spaces between words. Without forms for the language, the text as it is.
std::string Apply(std::string_view text, const std::string& languageCode);

}  // namespace engine::SpokenForms
