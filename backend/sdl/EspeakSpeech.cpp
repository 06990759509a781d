#include "backend/sdl/EspeakSpeech.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace backend {
namespace {

constexpr int BASE_WORDS_PER_MINUTE = 160;
constexpr std::size_t MAX_TEXT_BYTES = 20000;  // a panel's text is far shorter; longer is cut
// A panel reads in well under a minute; ten thousand characters would be twenty minutes and,
// converted for the mixer, hundreds of megabytes. The reading ends here.
constexpr int MAX_SECONDS = 180;

// The samples of the synthesis in progress, and whether it should stop.
struct Collector {
  std::vector<std::int16_t>* samples = nullptr;
  const std::atomic<std::uint64_t>* wanted = nullptr;
  std::uint64_t id = 0;
  std::size_t limit = 0;
  bool cut = false;
};

int OnSamples(short* wave, int count, espeak_EVENT* events) {
  auto* collector = static_cast<Collector*>(events ? events->user_data : nullptr);
  if (!collector) return 0;
  if (wave && count > 0) collector->samples->insert(collector->samples->end(), wave, wave + count);
  // Stopped, replaced or long enough: abort.
  collector->cut = collector->wanted->load() != collector->id || collector->samples->size() >= collector->limit;
  return collector->cut ? 1 : 0;
}

// espeak-ng is one engine for the whole process, for one caller at a time. It is started once
// and never ended: started again after an end, it hangs at the next end.
struct Engine {
  Engine() {
    sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (sampleRate > 0) espeak_SetSynthCallback(&OnSamples);
  }
  int sampleRate = 0;
  std::mutex mutex;
};

Engine& TheEngine() {
  static Engine engine;
  return engine;
}

// The text's letters of scripts other than Latin, words apart; punctuation, symbols, digits,
// Latin letters and broken bytes become spaces.
std::string NonLatinLetters(const std::string& text) {
  std::u32string letters = engine::DecodeUtf8(text);
  for (char32_t& code : letters) {
    // From Greek on, without the punctuation and symbol blocks, the full-width forms and the
    // specials (a broken byte reads as U+FFFD).
    const bool letter = code >= 0x370 && !(code >= 0x2000 && code < 0x2C00) && !(code >= 0x3000 && code < 0x3040) &&
                        !(code >= 0xFE30 && code < 0xFE50) && !(code >= 0xFF00 && code <= 0xFFFF);
    if (!letter) code = U' ';
  }
  return engine::EncodeUtf8(letters);
}

}  // namespace

std::string EspeakSpeech::VoiceOf(const std::string& languageCode) {
  static const std::map<std::string, std::string> VOICES{
      {"EN", "en"}, {"RU", "ru"}, {"DE", "de"}, {"FR", "fr"}, {"IT", "it"}, {"ES", "es"}, {"PT", "pt"}, {"TR", "tr"},
      {"CN", "cmn"}, {"JA", "ja"}, {"KO", "ko"}, {"DA", "da"}, {"PL", "pl"}, {"NB", "nb"}, {"AR", "ar"}};
  const auto found = VOICES.find(languageCode);
  return found == VOICES.end() ? std::string() : found->second;
}

EspeakSpeech::EspeakSpeech() {
  const int rate = TheEngine().sampleRate;
  if (rate <= 0) {
    engine::Log::Warning("speech: no espeak-ng voice data; the panels are not read aloud");
    return;
  }
  sampleRate_ = rate;
  worker_ = std::thread([this] { Work(); });
}

EspeakSpeech::~EspeakSpeech() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    wanted_ = 0;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  FreeChunk();
}

bool EspeakSpeech::HasVoice(const std::string& languageCode) const {
  if (!IsReady() || VoiceOf(languageCode).empty()) return false;
  std::lock_guard lock(offeredMutex_);
  const auto known = offered_.find(languageCode);
  if (known != offered_.end()) return known->second;
  // The program's own words in the language; without them the voice is taken at its word.
  const std::string words = engine::Resources::LoadText("Languages/" + languageCode).value_or("");
  const bool reads = ReadsAsItsLanguage(words, languageCode);
  if (!reads)
    engine::Log::Info("speech: the espeak-ng voice \"" + VoiceOf(languageCode) + "\" reads " + languageCode +
                      " words in another language; its panels are not read aloud");
  offered_.emplace(languageCode, reads);
  return reads;
}

bool EspeakSpeech::ReadsAsItsLanguage(const std::string& text, const std::string& languageCode) const {
  const std::string letters = NonLatinLetters(text);
  const std::string voice = VoiceOf(languageCode);
  if (!IsReady() || voice.empty()) return false;
  std::lock_guard lock(TheEngine().mutex);
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) return false;
  // The phonemes mark each switch to another voice as "(en)".
  const void* next = letters.c_str();
  while (next) {
    const char* phonemes = espeak_TextToPhonemes(&next, espeakCHARS_UTF8, 0);
    if (phonemes && std::strchr(phonemes, '(')) return false;
  }
  return true;
}

std::vector<std::int16_t> EspeakSpeech::Synthesize(const std::string& text, const std::string& languageCode,
                                                   float rate) {
  std::vector<std::int16_t> samples;
  const std::string voice = VoiceOf(languageCode);
  if (!IsReady() || voice.empty() || text.empty()) return samples;
  std::lock_guard lock(TheEngine().mutex);
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
    engine::Log::Warning("speech: no espeak-ng voice \"" + voice + "\"");
    return samples;
  }
  espeak_SetParameter(espeakRATE, static_cast<int>(BASE_WORDS_PER_MINUTE * std::clamp(rate, 0.4f, 2.0f)), 0);
  const std::string bounded = text.substr(0, MAX_TEXT_BYTES);
  const std::uint64_t id = wanted_.load();
  Collector collector{&samples, &wanted_, id, static_cast<std::size_t>(sampleRate_) * MAX_SECONDS};
  espeak_Synth(bounded.c_str(), bounded.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &collector);
  // A cut synthesis leaves its next words inside espeak-ng, which the next text would begin with.
  if (collector.cut) espeak_Synth("", 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  return samples;
}

void EspeakSpeech::Speak(const std::string& text, const std::string& languageCode, float rate, float volume) {
  Stop();
  if (!HasVoice(languageCode) || text.empty()) return;
  {
    std::lock_guard lock(mutex_);
    pending_ = Request{++lastId_, text, languageCode, rate, volume};
    wanted_ = lastId_;
    synthesizing_ = true;
  }
  wake_.notify_all();
}

void EspeakSpeech::Stop() {
  {
    std::lock_guard lock(mutex_);
    pending_.reset();
    ready_.reset();
    wanted_ = 0;
  }
  if (channel_ >= 0) Mix_HaltChannel(channel_);
  FreeChunk();
}

bool EspeakSpeech::IsSpeaking() const {
  std::lock_guard lock(mutex_);
  return synthesizing_ || pending_ || ready_ || (channel_ >= 0 && Mix_Playing(channel_));
}

void EspeakSpeech::Work() {
  for (;;) {
    Request request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || pending_; });
      if (quit_) return;
      request = std::move(*pending_);
      pending_.reset();
    }
    std::vector<std::int16_t> samples = Synthesize(request.text, request.language, request.rate);
    std::lock_guard lock(mutex_);
    if (wanted_ == request.id && !samples.empty()) ready_ = std::make_pair(std::move(samples), request.volume);
    if (!pending_) synthesizing_ = false;
  }
}

void EspeakSpeech::Update() {
  if (channel_ >= 0 && !Mix_Playing(channel_)) FreeChunk();
  std::optional<std::pair<std::vector<std::int16_t>, float>> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(ready_);
  }
  if (ready) Play(std::move(ready->first), ready->second);
}

void EspeakSpeech::Play(std::vector<std::int16_t> samples, float volume) {
  FreeChunk();  // the mixer reads the buffer while it plays: let go of it first
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels)) return;
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 1, sampleRate_, format, static_cast<Uint8>(channels), frequency) < 0)
    return;
  const int bytes = static_cast<int>(samples.size() * sizeof(std::int16_t));
  converted_.assign(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(convert.len_mult, 1)), 0);
  std::memcpy(converted_.data(), samples.data(), static_cast<std::size_t>(bytes));
  convert.buf = converted_.data();
  convert.len = bytes;
  if (convert.needed && SDL_ConvertAudio(&convert) != 0) return;
  chunk_ = Mix_QuickLoad_RAW(converted_.data(), static_cast<Uint32>(convert.needed ? convert.len_cvt : bytes));
  if (!chunk_) return;
  Mix_VolumeChunk(chunk_, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  channel_ = Mix_PlayChannel(-1, chunk_, 0);
}

void EspeakSpeech::FreeChunk() {
  if (channel_ >= 0 && Mix_Playing(channel_)) Mix_HaltChannel(channel_);
  channel_ = -1;
  if (chunk_) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

}  // namespace backend
