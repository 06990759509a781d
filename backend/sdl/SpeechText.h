#pragma once
// The text espeak-ng is given: outside text cleaned, cut to what one reading holds, and with the
// letter sequences it mishandles taken apart.

#include <cstddef>
#include <string>
#include <string_view>

namespace backend::SpeechText {

// At most this many characters are read at once; a panel's text is far shorter.
constexpr std::size_t MAX_CHARACTERS = 10000;

// The text cleaned as outside text and cut; an Armenian letter next to a letter of another
// script is set a space apart (espeak-ng 1.51 reads freed memory there).
std::string Clean(std::string_view text);

// The text with its numbers, written as the ICU locale writes them (grouped digits, a decimal
// separator), without their group separators, or in the locale's words when `inWords`. The
// voices of espeak-ng 1.51 read groups apart ("٤٣٬٠٠٠") and Mandarin reads ten thousand and more
// wrongly ("12500" as 十二千五百).
std::string ReadNumbers(std::string_view text, const char* locale, bool inWords);

}  // namespace backend::SpeechText
