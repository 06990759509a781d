#pragma once
// Splitting the language resources into lines and cells.

#include <string>
#include <vector>

namespace LocalizeSpace {

// The pieces of `text` between separators, empty ones included.
std::vector<std::string> Split(const std::string& text, char separator);
// The text without trailing CR and LF characters.
std::string TrimLineEnd(std::string text);
// The text without surrounding white space.
std::string Trim(const std::string& text);

}  // namespace LocalizeSpace
