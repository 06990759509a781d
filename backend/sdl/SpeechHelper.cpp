// terrella-speech: espeak-ng in a process of its own, so that a crash or a hang of the
// synthesizer costs the program one reading. It speaks the protocol of SpeechProtocol.h on its
// standard input and output and ends when its input ends.

#include <espeak-ng/speak_lib.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

#include "backend/sdl/SpeechProtocol.h"

namespace {

using namespace backend::SpeechProtocol;

constexpr int IN = 0, OUT = 1;

struct Reading {
  std::uint64_t samples = 0, limit = 0;
  bool cut = false, broken = false;
};

// Whether the program asked to stop: a Cut byte waiting on the input.
bool CutAsked() {
  pollfd wait{IN, POLLIN, 0};
  if (poll(&wait, 1, 0) <= 0) return false;
  char kind = 0;
  return !ReadAll(IN, &kind, 1, -1) || kind == CUT;
}

int OnSamples(short* wave, int count, espeak_EVENT* events) {
  auto* reading = static_cast<Reading*>(events ? events->user_data : nullptr);
  if (!reading) return 0;
  if (wave && count > 0) {
    const char kind = SAMPLES;
    const auto n = static_cast<std::uint32_t>(count);
    reading->broken |= !WriteAll(OUT, &kind, 1) || !WriteAll(OUT, &n, sizeof n) ||
                       !WriteAll(OUT, wave, n * sizeof(short));
    reading->samples += n;
  }
  reading->cut |= reading->broken || reading->samples >= reading->limit || CutAsked();
  return reading->cut ? 1 : 0;
}

bool Check() {
  std::string voice, letters;
  if (!ReadText(IN, voice, -1) || !ReadText(IN, letters, -1)) return false;
  bool reads = espeak_SetVoiceByName(voice.c_str()) == EE_OK;
  // The phonemes mark each switch to another voice as "(en)".
  const void* next = letters.c_str();
  while (reads && next) {
    const char* phonemes = espeak_TextToPhonemes(&next, espeakCHARS_UTF8, 0);
    if (phonemes && std::strchr(phonemes, '(')) reads = false;
  }
  const char reply[2] = {VERDICT, static_cast<char>(reads)};
  return WriteAll(OUT, reply, 2);
}

bool Synthesize() {
  std::string voice, text;
  std::int32_t wordsPerMinute = 0;
  std::uint32_t limit = 0;
  if (!ReadText(IN, voice, -1) || !ReadAll(IN, &wordsPerMinute, sizeof wordsPerMinute, -1) ||
      !ReadAll(IN, &limit, sizeof limit, -1) || !ReadText(IN, text, -1))
    return false;
  Reading reading;
  reading.limit = limit;
  if (espeak_SetVoiceByName(voice.c_str()) == EE_OK) {
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &reading);
    // A cut synthesis leaves its next words inside espeak-ng, which the next text would begin with.
    if (reading.cut) espeak_Synth("", 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  }
  const char end = END;
  return !reading.broken && WriteAll(OUT, &end, 1);
}

}  // namespace

int main() {
  std::signal(SIGPIPE, SIG_IGN);
  const std::int32_t rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate > 0) espeak_SetSynthCallback(&OnSamples);
  const char hello = HELLO;
  const std::int32_t told = rate > 0 ? rate : 0;
  if (!WriteAll(OUT, &hello, 1) || !WriteAll(OUT, &told, sizeof told) || told == 0) return 0;
  for (char kind = 0; ReadAll(IN, &kind, 1, -1);) {
    // A Cut that came after its reading ended asks nothing.
    if (kind == CHECK ? !Check() : kind == SYNTHESIZE ? !Synthesize() : kind != CUT) return 1;
  }
  return 0;
}
