#pragma once
// The audio commands of a frame, gathered from the enabled audio sources without searching the
// scene, and what the backend tells back about them.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioCommand.h"

namespace engine {
class AudioSource;
}

namespace engine::AudioCommands {

// Appends what the sources ask for since the last call, those disabled since first.
void Collect(std::vector<AudioCommand>& out);
// The clips of these sources ended by themselves.
void MarkFinished(const std::vector<std::uint64_t>& sources);

// --- kept up to date by the sources
void Enabled(AudioSource& source);
// A source disabled with these last commands (its one-shots, the stop of its clip).
void Disabled(AudioSource& source, std::vector<AudioCommand> last);

}  // namespace engine::AudioCommands
