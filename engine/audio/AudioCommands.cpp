#include "engine/audio/AudioCommands.h"

#include <algorithm>

#include "engine/EnabledList.h"
#include "engine/audio/AudioSource.h"

namespace engine::AudioCommands {
namespace {

// Without a backend nobody collects the last words of disabled sources: only the latest stay.
constexpr std::size_t MAX_DEPARTED = 64;

struct Departed {
  std::vector<AudioCommand> commands;
};

std::vector<AudioCommand>& DepartedCommands() { return PerRun<Departed>().commands; }

}  // namespace

void Collect(std::vector<AudioCommand>& out) {
  std::vector<AudioCommand>& departed = DepartedCommands();
  out.insert(out.end(), departed.begin(), departed.end());
  departed.clear();
  for (AudioSource* source : EnabledList<AudioSource>::Of()) source->Report(out);
}

void MarkFinished(const std::vector<std::uint64_t>& sources) {
  for (std::uint64_t id : sources)
    for (AudioSource* source : EnabledList<AudioSource>::Of())
      if (source->Id() == id) source->MarkFinished();
}

void Enabled(AudioSource& source) { EnabledList<AudioSource>::Add(&source); }

void Disabled(AudioSource& source, std::vector<AudioCommand> last) {
  EnabledList<AudioSource>::Remove(&source);
  std::vector<AudioCommand>& departed = DepartedCommands();
  departed.insert(departed.end(), last.begin(), last.end());
  if (departed.size() > MAX_DEPARTED)
    departed.erase(departed.begin(), departed.end() - static_cast<std::ptrdiff_t>(MAX_DEPARTED));
}

}  // namespace engine::AudioCommands
