/*
 * Cuts text at a separator and trims the ends of the pieces.
 */
#include "localization/TextLines.h"

#include "engine/Culture.h"

namespace LocalizeSpace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // The result has one piece more than there are separators: a,,b gives a, an empty piece and b,
  // and an empty text gives one empty piece.
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    pieces.push_back(text.substr(start, at - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

std::string TrimLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  return text;
}

std::string Trim(const std::string& text) { return engine::Culture::TrimWhiteSpace(text); }

}  // namespace LocalizeSpace
