#pragma once
// The rich-text tags of log lines (<b>, <i>, <color=green>, <color=#ff8800>): kept for the
// on-screen console, styled on a terminal, stripped in files.

#include <string>
#include <string_view>

namespace engine::RichText {

// The text without its tags.
std::string Strip(std::string_view text);
// The text with its tags as ANSI terminal styles.
std::string ToAnsi(std::string_view text);
// The text on one line: every run of line breaks becomes one space.
std::string OneLine(std::string_view text);

}  // namespace engine::RichText
