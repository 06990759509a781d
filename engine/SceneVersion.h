#pragma once
// Counts that move when the scene changes, so that per-frame passes keep what they made while they
// stand: the structure (an object's parent, place among its siblings, activity or tag, a component
// added, enabled, disabled or destroyed) for the lists they walk (canvases in order, hit targets, layout
// work, the main camera), and the transforms (any position, rotation or scale set to a new value, or
// a parent changed).

#include <cstdint>

namespace engine::SceneVersion {

// Never 0, so that a list stamped 0 is one never made.
std::uint64_t Structure();
std::uint64_t Transforms();
// Called by the engine where these change.
void StructureChanged();
void TransformChanged();

}  // namespace engine::SceneVersion
