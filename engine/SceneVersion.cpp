#include "engine/SceneVersion.h"

namespace engine::SceneVersion {
namespace {

// NOTE: one count for every run: it only grows, so a list stamped in one run never matches in another.
std::uint64_t structure = 1, transforms = 1;

}  // namespace

std::uint64_t Structure() { return structure; }
std::uint64_t Transforms() { return transforms; }
void StructureChanged() { ++structure; }
void TransformChanged() { ++transforms; }

}  // namespace engine::SceneVersion
