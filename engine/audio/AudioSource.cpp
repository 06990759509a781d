#include "engine/audio/AudioSource.h"

#include <utility>

namespace engine {

void AudioSource::OnCreate() {
  if (playOnCreate) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  playing_ = !clip.path.empty();
  paused_ = false;
  ++playCount_;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
  if (!playing_ && !paused_) return;
  playing_ = paused_ = false;
  ++playCount_;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (oneShot.path.empty()) return;
  // Without an audio backend nobody takes them: keep only the latest few.
  constexpr std::size_t MAX_PENDING = 16;
  if (oneShots_.size() >= MAX_PENDING) oneShots_.erase(oneShots_.begin());
  oneShots_.push_back({oneShot, volumeScale * volume});
}

std::vector<AudioSource::OneShot> AudioSource::TakeOneShots() { return std::exchange(oneShots_, {}); }

}  // namespace engine
