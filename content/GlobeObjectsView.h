#pragma once
// A group of scene objects that check boxes show and hide: all at once through the parent, or
// the objects of one layer.

#include <vector>

#include "content/ControllerLayers.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

class GlobeObjectsView : public engine::Component {
 public:
  using Objects = std::vector<engine::Ref<engine::SceneObject>>;

  engine::Ref<engine::SceneObject> parentObject;  // over the whole group
  Objects landmarks, animals, peoples, flora;

  // Every object of the layer's array; a value outside the four does nothing.
  void SetObjectsGroupActive(ControllerLayers::TypeLayer type, bool status);
  void SetObjectsGroupActive(bool active);
  static void ChangeObjects(const Objects& objs, bool status);
};
