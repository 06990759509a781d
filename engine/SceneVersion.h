#pragma once
// A count that moves whenever the scene's structure changes — an object's parent or place among
// its siblings, its activity, a component enabled, disabled or destroyed — so that per-frame
// passes keep the lists they walk (canvases in order, hit targets, layout work) while it stands.

#include <cstdint>

namespace engine::SceneVersion {

// Never 0, so that a list stamped 0 is one never made.
std::uint64_t Structure();
// Called by the engine where the structure changes.
void StructureChanged();

}  // namespace engine::SceneVersion
