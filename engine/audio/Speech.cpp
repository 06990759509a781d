#include "engine/audio/Speech.h"

namespace engine::Speech {
namespace {

std::shared_ptr<Synthesizer>& Slot() {
  static std::shared_ptr<Synthesizer> current = std::make_shared<SilentSynthesizer>();
  return current;
}

}  // namespace

void SilentSynthesizer::Speak(const std::string& text, const std::string& languageCode, float rate, float volume) {
  lastText = text;
  lastLanguage = languageCode;
  lastRate = rate;
  lastVolume = volume;
  speaking = !text.empty();
}

Synthesizer& Current() { return *Slot(); }

void Install(std::shared_ptr<Synthesizer> synthesizer) {
  Slot() = synthesizer ? std::move(synthesizer) : std::make_shared<SilentSynthesizer>();
}

}  // namespace engine::Speech
