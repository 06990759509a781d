#pragma once
// Reads texts aloud with espeak-ng, which runs in a helper process (terrella-speech): a crash or
// a hang of the synthesizer costs one reading, and the helper is started again for the next. A
// worker thread talks to the helper, the main thread plays what it gave through the mixer, so
// a frame never waits for the voice.

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace backend {

class EspeakSpeech {
 public:
  // How long the helper may stay silent (at start, or between two parts of a reading) before it
  // is taken for hung, ended, and the reading dropped.
  static constexpr int PATIENCE_MS = 5000;

  // Starts the helper and asks it, for every language, whether its voice reads the program's own
  // words; nothing is spoken when the helper or its voice data is missing (one log line).
  explicit EspeakSpeech(std::filesystem::path helper = HelperBesideProgram(), int patienceMs = PATIENCE_MS);
  ~EspeakSpeech();

  // The helper's place: beside the running program.
  static std::filesystem::path HelperBesideProgram();
  bool IsReady() const { return sampleRate_ > 0; }
  // Whether a voice reads the language's own words (a code of the lists: "EN", "CN", "NB", …).
  bool HasVoice(const std::string& languageCode) const;
  // Starts reading the text as TextToSpeak gives it, stopping what was being read; returns at
  // once. `rate` 1 is the voice's own speed, 0.5 half of it; `volume` 0–1.
  void Speak(const std::string& text, const std::string& languageCode, float rate, float volume);
  void Stop();
  bool IsSpeaking() const;
  // Once a frame on the main thread: starts what has been synthesized, frees what has played.
  void Update();

  // The samples (16-bit mono at SampleRate) of one text; empty when it cannot be voiced or the
  // helper failed on it.
  std::vector<std::int16_t> Synthesize(const std::string& text, const std::string& languageCode, float rate);
  int SampleRate() const { return sampleRate_; }
  // The text as the language's voice is given it: in its spoken forms (engine::SpokenForms),
  // with the numbers the voice would misread written as it reads them.
  static std::string TextToSpeak(const std::string& text, const std::string& languageCode);
  // The espeak-ng voice of a language code, or empty.
  static std::string VoiceOf(const std::string& languageCode);
  // Whether the language's voice reads the words of the text written in scripts other than
  // Latin in that language, not by switching to another voice (which names unknown characters,
  // "Chinese letter", in English).
  bool ReadsAsItsLanguage(const std::string& text, const std::string& languageCode);

 private:
  struct Request {
    std::uint64_t id;
    std::string text, language;
    float rate, volume;
  };
  struct Helper {
    pid_t pid = -1;
    int requests = -1, answers = -1;  // its standard input and output
  };
  // The helper's answer whether the voice reads the text as its language; empty when it failed.
  std::optional<bool> Check(const std::string& text, const std::string& languageCode);
  bool StartHelper();
  void EndHelper();
  // One reading through the helper; `wanted` is asked as samples come and cuts the reading.
  std::vector<std::int16_t> Voice(const std::string& text, const std::string& languageCode, float rate,
                                  const std::function<bool()>& wanted);
  bool Receive(std::vector<std::int16_t>& samples, std::size_t limit, const std::function<bool()>& wanted);
  void Work();
  void Play(std::vector<std::int16_t> samples, float volume);
  void FreeChunk();

  std::filesystem::path helperPath_;
  int patienceMs_;
  int sampleRate_ = 0;
  std::mutex helperMutex_;  // one reading or check at a time
  Helper helper_;
  // Per language: whether its voice reads the language's own words (asked once, at start).
  std::map<std::string, bool> offered_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Request> pending_;
  std::optional<std::pair<std::vector<std::int16_t>, float>> ready_;
  std::uint64_t lastId_ = 0;
  std::atomic<std::uint64_t> wanted_{0};  // the request still wanted; others are cut
  std::atomic<bool> synthesizing_{false};
  bool quit_ = false;
  std::thread worker_;
  Mix_Chunk* chunk_ = nullptr;
  std::vector<std::uint8_t> converted_;
  int channel_ = -1;
};

}  // namespace backend
