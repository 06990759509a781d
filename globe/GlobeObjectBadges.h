#pragma once
// Keeps the badges of the objects on the globe turned to the main camera, and hides the marker of
// an object that has gone behind the globe's horizon, with its collider, so nothing shows or is
// tapped through the Earth. Created after the camera rig, so it follows the rig's move of the frame.
// Near the limb a marker shrinks towards its foot, so its badge never stands out against the sky.
// The objects stand still on the globe; where they stand is read once, when it starts.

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
  engine::Ref<engine::SceneObject> globe;  // what the objects stand on (an ancestor of each)
  std::vector<Entry> entries;
  float markerHeight = 0;  // of the top of a badge above its object's foot, at full size

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  // An entry's place in the globe's own space.
  struct Place {
    engine::Vector3 position, up;
    engine::Quaternion badgeParentInverse;  // undoes the turn of the badge's parent
  };
  std::vector<Place> places_;
};
