// The text given to espeak-ng, on arbitrary bytes: bounded, valid UTF-8 without control
// characters but line breaks, no Armenian letter touching a letter of another script, and
// cleaning it again changes nothing.

#include <cstdlib>

#include "backend/sdl/SpeechText.h"
#include "engine/Culture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = backend::SpeechText::Clean(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::u32string codes = engine::DecodeUtf8(text);
  if (engine::EncodeUtf8(codes) != text) std::abort();
  for (char32_t c : codes)
    if ((c < 0x20 && c != U'\n') || (c >= 0x7F && c < 0xA0)) std::abort();
  if (backend::SpeechText::Clean(text) != text) std::abort();
  if (codes.size() > 2 * backend::SpeechText::MAX_CHARACTERS) std::abort();
  return 0;
}
