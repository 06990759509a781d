#include "localization/CharExtensions.h"

#include <string>

#include "engine/Culture.h"
#include "engine/Regex.h"

namespace LocalizeSpace::CharExtensions {
namespace {

bool Matches(const engine::Regex& block, char16_t character) {
  return block.IsMatch(engine::EncodeUtf8(std::u32string(1, character)));
}

}  // namespace

bool IsCJK(char16_t character) {
  static const engine::Regex cjkCharRegex(R"(^\p{InCJKUnifiedIdeographs}$)");
  return Matches(cjkCharRegex, character);
}

bool IsHangul(char16_t character) {
  static const engine::Regex hangulCharRegex(R"(^\p{InHangulSyllables}$)");
  return Matches(hangulCharRegex, character);
}

bool IsArabic(char16_t character) {
  static const engine::Regex arabicCharRegex(R"(^\p{InArabic}$)");
  return Matches(arabicCharRegex, character);
}

}  // namespace LocalizeSpace::CharExtensions
