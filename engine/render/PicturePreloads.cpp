/*
 * Queues picture paths in the order of the requests, duplicates included, until Take hands over
 * the whole list and leaves an empty one behind.
 */
#include "engine/render/PicturePreloads.h"

#include <utility>

#include "engine/PerRun.h"

namespace engine::PicturePreloads {
namespace {

struct State {
  std::vector<std::string> requested;
};

State& S() { return PerRun<State>(); }

}  // namespace

void Request(const std::vector<std::string>& paths) {
  S().requested.insert(S().requested.end(), paths.begin(), paths.end());
}

std::vector<std::string> Take() { return std::exchange(S().requested, {}); }

}  // namespace engine::PicturePreloads
