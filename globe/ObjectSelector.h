#pragma once
// Puts the selection marker on a sight or an animal and turns the globe to it.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "globe/FocusRoutine.h"

class ObjectSelector : public engine::Component {
 public:
  static constexpr float EPSILON = Earth::Rotation::Focus::EPSILON;

  engine::Ref<engine::SceneObject> objectSelection;  // the marker
  float rotationSpeed = 0.2f;
  std::vector<engine::Ref<engine::SceneObject>> objectsOnGlobe;
  engine::Vector3 correctRotationToObject{-4, 0, 0};
  // Where the place ends on the screen: the middle of this area, when set (see Focus).
  std::function<engine::Rect()> uncoveredArea;

  void SelectObject(const std::string& name);
  void UnselectObject();

 private:
  std::shared_ptr<Earth::Rotation::MovementAction> movementAction_;
  engine::RoutineId focus_ = 0;
};
