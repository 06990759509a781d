#pragma once
// The speech engine while a backend reads aloud: requests wait for the frame's output, and the
// backend's report answers whether a text is being read.

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Speech.h"

namespace engine {

class SpeechRelay : public Speech::Synthesizer {
 public:
  // `voices` tells whether the backend has a voice for a language code.
  explicit SpeechRelay(std::function<bool(const std::string&)> voices) : voices_(std::move(voices)) {}

  bool HasVoice(const std::string& languageCode) const override { return voices_(languageCode); }
  void Speak(const std::string& text, const std::string& languageCode, float rate, float volume) override;
  void Stop() override;
  // A request not yet handed over counts as heard.
  bool IsSpeaking() const override;

  // Moves the requests since the last call to the end of `out`.
  void Take(std::vector<SpeechRequest>& out);
  // Whether the backend is reading a text.
  void Report(bool speaking) { speaking_ = speaking; }

 private:
  std::function<bool(const std::string&)> voices_;
  std::vector<SpeechRequest> pending_;
  bool speaking_ = false;
};

}  // namespace engine
