#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"

// An authoring tool of the scene builders: turns each listed object so that its forward axis
// points from the globe's centre to the object (away from the centre).
class ProcessCalcVector : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> earthCenter;
  std::vector<engine::Ref<engine::SceneObject>> objects;

  void CalcVector();
};
