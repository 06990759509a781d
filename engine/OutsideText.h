#pragma once
// Text from outside the program (content lists, the remote document, stored values, policy
// files), cleaned once where it enters: what is kept can be shown, spoken and logged as it is.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::OutsideText {

// The text with broken bytes as U+FFFD, CR LF and a lone CR as a line feed, a tab as a space,
// every other control character (C0, DEL, C1) removed, each line's explicit direction marks
// within the bounds of Bidi::ExcessMarks, and at most `maxCharacters` code points kept.
std::string Clean(std::string_view text, std::size_t maxCharacters);

}  // namespace engine::OutsideText
