#pragma once
// The browser build's voice until it speaks through the page's speech synthesis: never ready,
// so the frames keep the engine's silent speech.

#include <string>

namespace backend {

class Voiceless {
 public:
  bool IsReady() const { return false; }
  bool HasVoice(const std::string&) const { return false; }
  void Speak(const std::string&, const std::string&, float, float) {}
  void Stop() {}
  bool IsSpeaking() const { return false; }
  void Update() {}
};

}  // namespace backend
