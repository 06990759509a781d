#pragma once
// Plays sound clips. The component keeps what should be heard; the audio backend (when there
// is a device) follows it, so without one the program runs silent with the same behaviour.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

// A sound file under the assets folder ("world/sounds/click_open.wav").
struct AudioClip {
  std::string path;
  bool operator==(const AudioClip&) const = default;
};

class AudioSource : public Component {
 public:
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

  // Requests for the backend since it last looked.
  struct OneShot {
    AudioClip clip;
    float volume;
  };
  std::vector<OneShot> TakeOneShots();
  // Raised by Play and Stop so the backend restarts the clip.
  std::uint64_t PlayCount() const { return playCount_; }
  // Called by the backend when a clip that does not loop has ended.
  void MarkFinished() { playing_ = false; }

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  std::uint64_t playCount_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
