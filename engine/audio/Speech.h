#pragma once
// Reading texts aloud. The program installs a real speech engine when it has a sound device;
// until then (headless runs, tests) a silent one takes the requests and says nothing.

#include <memory>
#include <string>

namespace engine {

// Reading a text aloud (stopping what was being read), or only stopping when the text is empty.
struct SpeechRequest {
  std::string text, language;
  float rate = 1, volume = 1;
  bool operator==(const SpeechRequest&) const = default;
};

namespace Speech {

class Synthesizer {
 public:
  virtual ~Synthesizer() = default;
  // Whether a voice speaks this language (a two-letter code of the lists: "EN", "CN", "NB", …).
  virtual bool HasVoice(const std::string& languageCode) const = 0;
  // Starts reading the text, stopping what was being read; returns at once. `rate` 1 is the
  // voice's own speed, 0.5 half of it; `volume` 0–1.
  virtual void Speak(const std::string& text, const std::string& languageCode, float rate, float volume) = 0;
  virtual void Stop() = 0;
  virtual bool IsSpeaking() const = 0;
};

// Answers every language, speaks nothing; remembers the last request (tests read it).
class SilentSynthesizer : public Synthesizer {
 public:
  bool HasVoice(const std::string& languageCode) const override { return !languageCode.empty(); }
  void Speak(const std::string& text, const std::string& languageCode, float rate, float volume) override;
  void Stop() override { speaking = false; }
  bool IsSpeaking() const override { return speaking; }

  std::string lastText, lastLanguage;
  float lastRate = 1, lastVolume = 1;
  bool speaking = false;
};

// The speech engine in use; the silent one until another is installed.
Synthesizer& Current();
void Install(std::shared_ptr<Synthesizer> synthesizer);

}  // namespace Speech
}  // namespace engine
