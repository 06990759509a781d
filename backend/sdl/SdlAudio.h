#pragma once
// Plays the engine's audio commands through SDL_mixer. Without an audio device it stays silent
// and the sources behave the same.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioCommand.h"

struct Mix_Chunk;

namespace backend {

class SdlAudio {
 public:
  explicit SdlAudio(std::filesystem::path assetsRoot);
  ~SdlAudio();
  bool IsOpen() const { return open_; }
  // Carries out a frame's commands, in order.
  void Play(const std::vector<engine::AudioCommand>& commands);
  // Puts in `out` the sources whose clip has ended by itself since the last call.
  void TakeFinished(std::vector<std::uint64_t>& out);
  // True while a sound plays: its end changes what its source reports.
  bool IsPlaying() const;

 private:
  struct Voice {
    int channel = -1;
    bool paused = false;
  };
  Mix_Chunk* Clip(const std::string& path);
  void Halt(std::uint64_t source);

  std::filesystem::path root_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> clips_;
  std::map<std::uint64_t, Voice> voices_;  // by source id
};

}  // namespace backend
