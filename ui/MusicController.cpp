#include "ui/MusicController.h"

#include "engine/PerRun.h"
#include "ui/MusicValueController.h"

namespace {
struct State {
  engine::Ref<engine::AudioSource> player;
};
}  // namespace

engine::Ref<engine::AudioSource>& MusicController::audioPlayer() { return engine::PerRun<State>().player; }

void MusicController::OnCreate() { audioPlayer() = GetComponent<engine::AudioSource>(); }

void MusicController::OnEnable() {
  ListenWhileEnabled(MusicValueController::OnMusicVolumeChanged(), [](float volume) {
    if (auto& player = audioPlayer()) player->volume = volume;
  });
}

void MusicController::Pause() {
  if (auto& player = audioPlayer()) player->Pause();
}

void MusicController::Play() {
  if (auto& player = audioPlayer()) player->UnPause();
}
