#pragma once
// The user's audio settings in the preference store. Setters store, then raise their event;
// neither saves. A volume never stored reads as the shipped settings' default, so what the
// slider shows is what plays; a stored one is brought into [0, 1] (not a number: the default).

#include "engine/Event.h"

namespace UserSettings {

// The stored volume under the key in [0, 1]; the default when absent or not a number.
float ReadVolume(const char* key, float defaultValue);
float SoundVolume();
void SetSoundVolume(float volume);
float MusicVolume();
void SetMusicVolume(float volume);
engine::Event<>& SoundVolumeChanged();
engine::Event<>& MusicVolumeChanged();

}  // namespace UserSettings
