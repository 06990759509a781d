#pragma once
// A change to what an audio source plays, for the backend. A source is named by an id that no
// later source takes, so a new source never inherits an old one's sound.

#include <cstdint>
#include <string>

namespace engine {

struct AudioCommand {
  enum class Kind { Play, Stop, Pause, Resume, Volume, OneShot };
  Kind kind = Kind::Play;
  std::uint64_t source = 0;
  std::string clip;   // Play, OneShot: a sound file under the assets folder
  float volume = 1;   // 0–1
  bool loop = false;  // Play: over again until stopped
  bool operator==(const AudioCommand&) const = default;
};

}  // namespace engine
