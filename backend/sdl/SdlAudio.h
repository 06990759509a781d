#pragma once
// Plays what the audio sources of the loaded scenes ask for, through SDL_mixer. Without an
// audio device it stays silent and the sources behave the same.

#include <filesystem>
#include <map>
#include <string>

namespace engine {
class AudioSource;
}

struct Mix_Chunk;

namespace backend {

class SdlAudio {
 public:
  explicit SdlAudio(std::filesystem::path assetsRoot);
  ~SdlAudio();
  bool IsOpen() const { return open_; }
  // Follows every audio source once per frame.
  void Update();
  // True while a sound plays: its end changes what its source reports.
  bool IsPlaying() const;

 private:
  struct Voice {
    int channel = -1;
    unsigned long long playCount = 0;
    bool paused = false;
  };
  Mix_Chunk* Clip(const std::string& path);
  void Follow(engine::AudioSource& source, Voice& voice);

  std::filesystem::path root_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> clips_;
  std::map<const engine::AudioSource*, Voice> voices_;
};

}  // namespace backend
