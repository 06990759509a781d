#include "engine/audio/SpeechRelay.h"

namespace engine {

void SpeechRelay::Speak(const std::string& text, const std::string& languageCode, float rate, float volume) {
  pending_.push_back({text, languageCode, rate, volume});
}

void SpeechRelay::Stop() { pending_.push_back({}); }

bool SpeechRelay::IsSpeaking() const { return pending_.empty() ? speaking_ : !pending_.back().text.empty(); }

void SpeechRelay::Take(std::vector<SpeechRequest>& out) {
  out.insert(out.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
  pending_.clear();
}

}  // namespace engine
