#include "ui/MusicPlayer.h"

#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/SceneManager.h"
#include "ui/MusicValueController.h"

namespace {
struct State {
  engine::Ref<MusicPlayer> instance;
};
}  // namespace

MusicPlayer* MusicPlayer::Instance() {
  auto& instance = engine::PerRun<State>().instance;
  if (!instance) instance = engine::FindObjectOfType<MusicPlayer>(true);
  return instance.Get();
}

void MusicPlayer::OnCreate() {
  source_ = GetComponent<engine::AudioSource>();
  if (!source_) throw engine::NullReferenceError("no audio source on \"" + Owner().Name() + "\"");
  MusicPlayer* instance = Instance();
  if (instance && instance != this) {
    engine::Destroy(Owner());
    return;
  }
  engine::PerRun<State>().instance = this;
  engine::DontDestroyOnLoad(Owner());
}

void MusicPlayer::OnEnable() {
  ListenWhileEnabled(MusicValueController::OnMusicVolumeChanged(), [this](float volume) {
    if (source_) source_->volume = volume;
  });
}

void MusicPlayer::Play() {
  if (source_) source_->Play();
}

void MusicPlayer::Stop() {
  if (source_) source_->Stop();
}
