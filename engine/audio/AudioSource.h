#pragma once
// Plays sound clips. The component keeps what should be heard and reports its changes as audio
// commands, which the backend (when there is a device) plays, so without one the program runs
// silent with the same behaviour.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioCommand.h"

namespace engine {

// A sound file under the assets folder ("world/sounds/click_open.wav").
struct AudioClip {
  std::string path;
  bool operator==(const AudioClip&) const = default;
};

class AudioSource : public Component {
 public:
  AudioSource();

  AudioClip clip;
  float volume = 1;
  bool loop = false;
  float spatialBlend = 0;  // 0: flat (interface sounds), 1: placed in space
  bool playOnCreate = false;

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // Plays the clip once over whatever plays, at volume × this source's volume.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }

  // One-shots not yet reported.
  struct OneShot {
    AudioClip clip;
    float volume;
  };
  std::vector<OneShot> TakeOneShots();
  // Raised by Play and Stop so the backend restarts the clip.
  std::uint64_t PlayCount() const { return playCount_; }
  // The clip, not looping, has ended.
  void MarkFinished();

  // The source's name in audio commands; no later source takes it.
  std::uint64_t Id() const { return id_; }
  // Appends the commands that bring the backend up to date with the source.
  void Report(std::vector<AudioCommand>& out);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // What the backend was last told.
  struct Reported {
    std::uint64_t playCount = 0;
    bool sounding = false;  // a clip was started and not stopped since
    bool paused = false;
    float volume = 1;
  };

  bool playing_ = false;
  bool paused_ = false;
  std::uint64_t playCount_ = 0;
  std::vector<OneShot> oneShots_;
  std::uint64_t id_;
  Reported reported_;
};

}  // namespace engine
