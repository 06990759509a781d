#pragma once
// The sights, animals, peoples and plants standing on the globe, read from the placement asset,
// and the life around it: aircraft on their paths, ships at sea, a satellite.

#include <vector>

#include "engine/SceneObject.h"

namespace scenes {

// The four groups of objects, children of the Earth, one per layer, and the objects a tap selects.
struct GlobeObjectGroups {
  engine::Ref<engine::SceneObject> landmarks, animals, peoples, flora;
  std::vector<engine::Ref<engine::SceneObject>> tappable;
};

GlobeObjectGroups BuildGlobeObjects(engine::SceneObject& earth, float earthRadius);
void BuildGlobeLife(engine::SceneObject& earth, float earthRadius);

}  // namespace scenes
