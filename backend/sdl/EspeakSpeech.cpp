#include "backend/sdl/EspeakSpeech.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/Log.h"

namespace backend {
namespace {

constexpr int BASE_WORDS_PER_MINUTE = 160;
constexpr std::size_t MAX_TEXT_BYTES = 20000;  // a panel's text is far shorter; longer is cut

// The samples of the synthesis in progress, and whether it should stop.
struct Collector {
  std::vector<std::int16_t>* samples = nullptr;
  const std::atomic<std::uint64_t>* wanted = nullptr;
  std::uint64_t id = 0;
};

int OnSamples(short* wave, int count, espeak_EVENT* events) {
  auto* collector = static_cast<Collector*>(events ? events->user_data : nullptr);
  if (!collector) return 0;
  if (collector->wanted->load() != collector->id) return 1;  // stopped or replaced: abort
  if (wave && count > 0) collector->samples->insert(collector->samples->end(), wave, wave + count);
  return 0;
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
  const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0) {
    engine::Log::Warning("speech: no espeak-ng voice data; the panels are not read aloud");
    return;
  }
  sampleRate_ = rate;
  espeak_SetSynthCallback(&OnSamples);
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
  if (sampleRate_ > 0) espeak_Terminate();
}

bool EspeakSpeech::HasVoice(const std::string& languageCode) const { return IsReady() && !VoiceOf(languageCode).empty(); }

std::vector<std::int16_t> EspeakSpeech::Synthesize(const std::string& text, const std::string& languageCode,
                                                   float rate) {
  std::vector<std::int16_t> samples;
  const std::string voice = VoiceOf(languageCode);
  if (!IsReady() || voice.empty() || text.empty()) return samples;
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
    engine::Log::Warning("speech: no espeak-ng voice \"" + voice + "\"");
    return samples;
  }
  espeak_SetParameter(espeakRATE, static_cast<int>(BASE_WORDS_PER_MINUTE * std::clamp(rate, 0.4f, 2.0f)), 0);
  const std::string bounded = text.substr(0, MAX_TEXT_BYTES);
  const std::uint64_t id = wanted_.load();
  Collector collector{&samples, &wanted_, id};
  espeak_Synth(bounded.c_str(), bounded.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &collector);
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
