#pragma once
// The user's audio settings in the preference store. Setters store, then raise their event;
// neither saves.

#include "engine/Event.h"

namespace UserSettings {

float SoundVolume();
void SetSoundVolume(float volume);
float MusicVolume();
void SetMusicVolume(float volume);
engine::Event<>& SoundVolumeChanged();
engine::Event<>& MusicVolumeChanged();

}  // namespace UserSettings
