#include "backend/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSource.h"

namespace backend {
namespace {

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::Log::Info(std::string("audio: no device (") + SDL_GetError() + "); running silent");
    return;
  }
  Mix_AllocateChannels(32);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : clips_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Clip(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV((root_ / path).c_str());
  if (!chunk) engine::Log::Error("audio: cannot read " + (root_ / path).string() + ": " + Mix_GetError());
  return clips_[path] = chunk;
}

void SdlAudio::Follow(engine::AudioSource& source, Voice& voice) {
  for (const auto& shot : source.TakeOneShots())
    if (Mix_Chunk* chunk = Clip(shot.clip.path)) {
      const int channel = Mix_PlayChannel(-1, chunk, 0);
      if (channel >= 0) Mix_Volume(channel, MixVolume(shot.volume));
    }
  if (source.PlayCount() != voice.playCount) {
    voice.playCount = source.PlayCount();
    if (voice.channel >= 0) Mix_HaltChannel(voice.channel);
    voice.channel = -1;
    if (source.IsPlaying())
      if (Mix_Chunk* chunk = Clip(source.clip.path)) voice.channel = Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0);
  }
  if (voice.channel < 0) return;
  Mix_Volume(voice.channel, MixVolume(source.volume));
  if (source.IsPaused() != voice.paused) {
    voice.paused = source.IsPaused();
    voice.paused ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
  }
  if (!voice.paused && !Mix_Playing(voice.channel)) {
    voice.channel = -1;
    source.MarkFinished();
  }
}

bool SdlAudio::IsPlaying() const { return open_ && Mix_Playing(-1) > 0; }

void SdlAudio::Update() {
  if (!open_) return;
  std::map<const engine::AudioSource*, Voice> alive;
  for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>(true)) {
    Voice& voice = voices_[source];
    Follow(*source, voice);
    alive[source] = voice;
  }
  for (auto& [source, voice] : voices_)
    if (!alive.contains(source) && voice.channel >= 0) Mix_HaltChannel(voice.channel);
  voices_ = std::move(alive);
}

}  // namespace backend
