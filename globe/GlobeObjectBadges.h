#pragma once
// Keeps the badges of the objects on the globe turned to the main camera, and hides the marker of
// an object that has gone behind the globe's horizon, with its collider, so nothing shows or is
// tapped through the Earth. Created after the camera rig, so it follows the rig's move of the frame.

#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"

class GlobeObjectBadges : public engine::Component {
 public:
  struct Entry {
    engine::Ref<engine::SceneObject> object;  // stands on the surface, forward axis outwards
    engine::Ref<engine::SceneObject> marker;  // shown only while the object is on the near side
    engine::Ref<engine::SceneObject> badge;   // faces −z
  };

  engine::Ref<engine::Camera> mainCamera;  // unset: the main camera
  std::vector<Entry> entries;

 protected:
  void OnUpdate() override;
};
