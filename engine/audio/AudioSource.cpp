#include "engine/audio/AudioSource.h"

#include <atomic>
#include <utility>

#include "engine/audio/AudioCommands.h"

namespace engine {
namespace {

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

AudioSource::AudioSource() : id_(NextId()) {}

void AudioSource::OnCreate() {
  if (playOnCreate) Play();
}

void AudioSource::OnEnable() { AudioCommands::Enabled(*this); }

void AudioSource::OnDisable() {
  Stop();
  // Reported now: a disabled source is no longer asked.
  std::vector<AudioCommand> last;
  Report(last);
  AudioCommands::Disabled(*this, std::move(last));
}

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

void AudioSource::MarkFinished() {
  playing_ = false;
  reported_.sounding = false;
}

void AudioSource::Report(std::vector<AudioCommand>& out) {
  using Kind = AudioCommand::Kind;
  for (const OneShot& shot : oneShots_) out.push_back({Kind::OneShot, id_, shot.clip.path, shot.volume, false});
  oneShots_.clear();
  if (playCount_ != reported_.playCount) {
    reported_.playCount = playCount_;
    if (reported_.sounding && !IsPlaying()) out.push_back({Kind::Stop, id_, {}, volume, false});
    reported_.sounding = IsPlaying();
    reported_.paused = false;
    reported_.volume = volume;
    if (IsPlaying()) out.push_back({Kind::Play, id_, clip.path, volume, loop});
  }
  if (!reported_.sounding) return;
  if (volume != reported_.volume) {
    reported_.volume = volume;
    out.push_back({Kind::Volume, id_, {}, volume, false});
  }
  if (paused_ != reported_.paused) out.push_back({paused_ ? Kind::Pause : Kind::Resume, id_, {}, volume, false});
  reported_.paused = paused_;
}

}  // namespace engine
