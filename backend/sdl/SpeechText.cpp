#include "backend/sdl/SpeechText.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "engine/Culture.h"
#include "engine/OutsideText.h"

namespace backend::SpeechText {
namespace {

enum class Side { Other, Armenian, Letter };

Side SideOf(char32_t c) {
  if (!u_isalpha(static_cast<UChar32>(c))) return Side::Other;
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  return U_SUCCESS(status) && script == USCRIPT_ARMENIAN ? Side::Armenian : Side::Letter;
}

}  // namespace

std::string Clean(std::string_view text) {
  const std::u32string cleaned = engine::DecodeUtf8(engine::OutsideText::Clean(text, MAX_CHARACTERS));
  std::u32string spoken;
  spoken.reserve(cleaned.size());
  Side previous = Side::Other;
  for (const char32_t c : cleaned) {
    const Side side = SideOf(c);
    if (previous != Side::Other && side != Side::Other && previous != side) spoken.push_back(U' ');
    spoken.push_back(c);
    previous = side;
  }
  return engine::EncodeUtf8(spoken);
}

}  // namespace backend::SpeechText
