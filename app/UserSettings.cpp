#include "app/UserSettings.h"

#include "app/Definitions.h"
#include "engine/PerRun.h"
#include "engine/PrefStore.h"

namespace UserSettings {
namespace {
struct Events {
  engine::Event<> sound, music;
};
Events& E() { return engine::PerRun<Events>(); }
}  // namespace

float SoundVolume() { return engine::PrefStore::GetFloat(Definitions::SOUND_VOLUME_PREFS_KEY, 0); }
float MusicVolume() { return engine::PrefStore::GetFloat(Definitions::MUSIC_VOLUME_PREFS_KEY, 0); }

void SetSoundVolume(float volume) {
  engine::PrefStore::SetFloat(Definitions::SOUND_VOLUME_PREFS_KEY, volume);
  E().sound.Raise();
}

void SetMusicVolume(float volume) {
  engine::PrefStore::SetFloat(Definitions::MUSIC_VOLUME_PREFS_KEY, volume);
  E().music.Raise();
}

engine::Event<>& SoundVolumeChanged() { return E().sound; }
engine::Event<>& MusicVolumeChanged() { return E().music; }

}  // namespace UserSettings
