#pragma once
// What the program and its speech helper (terrella-speech) say over the helper's standard input
// and output. The helper greets with Hello and its sample rate (0: no voice data); then, one
// request at a time, a Check is answered by a Verdict, a Synthesize by Samples messages and an
// End. A Cut byte while samples come ends the reading early.

#include <cstddef>
#include <cstdint>
#include <string>

namespace backend::SpeechProtocol {

enum Kind : char { HELLO = 'H', CHECK = 'C', VERDICT = 'V', SYNTHESIZE = 'S', SAMPLES = 'A', END = 'E', CUT = 'X' };

// The helper's file name, found beside the program.
constexpr const char* HELPER_NAME = "terrella-speech";
// No text or part of a reading is longer (texts are cut well before).
constexpr std::uint32_t MAX_TEXT_BYTES = 1 << 20, MAX_PART_SAMPLES = 1 << 20;

// Writes every byte; false when the other side is gone.
bool WriteAll(int fd, const void* bytes, std::size_t size);
// Reads exactly `size` bytes within `timeoutMs` in all (negative: no limit); false on an end,
// an error or the time-out.
bool ReadAll(int fd, void* bytes, std::size_t size, int timeoutMs);
// A text as its length (32 bits) and bytes.
bool WriteText(int fd, const std::string& text);
bool ReadText(int fd, std::string& text, int timeoutMs);

}  // namespace backend::SpeechProtocol
