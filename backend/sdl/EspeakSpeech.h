#pragma once
// Reads texts aloud with espeak-ng: a worker thread synthesizes into a buffer, the main thread
// plays it through the mixer, so a frame never waits for the voice.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Speech.h"

struct Mix_Chunk;

namespace backend {

class EspeakSpeech : public engine::Speech::Synthesizer {
 public:
  // Nothing is spoken when the voice data cannot be found (one log line, every language lacks a voice).
  EspeakSpeech();
  ~EspeakSpeech() override;

  bool IsReady() const { return sampleRate_ > 0; }
  bool HasVoice(const std::string& languageCode) const override;
  void Speak(const std::string& text, const std::string& languageCode, float rate, float volume) override;
  void Stop() override;
  bool IsSpeaking() const override;
  // Once a frame on the main thread: starts what has been synthesized, frees what has played.
  void Update();

  // The samples (16-bit mono at SampleRate) of one text; empty when it cannot be voiced.
  std::vector<std::int16_t> Synthesize(const std::string& text, const std::string& languageCode, float rate);
  int SampleRate() const { return sampleRate_; }
  // The espeak-ng voice of a language code, or empty.
  static std::string VoiceOf(const std::string& languageCode);
  // Whether the language's voice reads the words of the text written in scripts other than
  // Latin in that language, not by switching to another voice (which names unknown characters,
  // "Chinese letter", in English).
  bool ReadsAsItsLanguage(const std::string& text, const std::string& languageCode) const;

 private:
  struct Request {
    std::uint64_t id;
    std::string text, language;
    float rate, volume;
  };
  void Work();
  void Play(std::vector<std::int16_t> samples, float volume);
  void FreeChunk();

  int sampleRate_ = 0;
  // Per language: whether its voice reads the language's own words (checked once, on the words file).
  mutable std::mutex offeredMutex_;
  mutable std::map<std::string, bool> offered_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Request> pending_;
  std::optional<std::pair<std::vector<std::int16_t>, float>> ready_;
  std::uint64_t lastId_ = 0;
  std::atomic<std::uint64_t> wanted_{0};  // the request still wanted; others are dropped
  std::atomic<bool> synthesizing_{false};
  bool quit_ = false;
  std::thread worker_;
  Mix_Chunk* chunk_ = nullptr;
  std::vector<std::uint8_t> converted_;
  int channel_ = -1;
};

}  // namespace backend
