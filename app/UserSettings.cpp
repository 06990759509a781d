#include "app/UserSettings.h"

#include <algorithm>
#include <cmath>

#include "app/Definitions.h"
#include "app/SettingsConfig.h"
#include "engine/PerRun.h"
#include "engine/PrefStore.h"

namespace UserSettings {
namespace {
struct Events {
  engine::Event<> sound, music;
};
Events& E() { return engine::PerRun<Events>(); }
}  // namespace

float ReadVolume(const char* key, float defaultValue) {
  const float value = engine::PrefStore::GetFloat(key, defaultValue);
  return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : defaultValue;
}

float SoundVolume() { return ReadVolume(Definitions::SOUND_VOLUME_PREFS_KEY, SettingsConfig::Shipped()->SoundVolume); }
float MusicVolume() { return ReadVolume(Definitions::MUSIC_VOLUME_PREFS_KEY, SettingsConfig::Shipped()->MusicVolume); }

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
