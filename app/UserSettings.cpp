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

// A volume is a fraction; anything else in the store is damage and reads as silence.
float SoundVolume() { return engine::PrefStore::GetFloat(Definitions::SOUND_VOLUME_PREFS_KEY, 0, 0, 1); }
float MusicVolume() { return engine::PrefStore::GetFloat(Definitions::MUSIC_VOLUME_PREFS_KEY, 0, 0, 1); }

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
