#pragma once
// The object groups of the globe's layers; an information panel serves one of them.

namespace ControllerLayers {

enum class TypeLayer { Landmarks = 0, Animals = 1, Peoples = 2, Flora = 3 };

}  // namespace ControllerLayers
