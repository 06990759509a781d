#include "globe/ObjectSelector.h"

#include "engine/Log.h"

void ObjectSelector::SelectObject(const std::string& name) {
  engine::SceneObject* found = nullptr;
  for (const auto& object : objectsOnGlobe)
    if (object && object->Name() == name) {
      found = object.Get();
      break;
    }
  if (!found) return;
  if (objectSelection) {
    objectSelection->SetActive(true);
    engine::Transform& marker = objectSelection->GetTransform();
    marker.SetParent(&found->GetTransform(), false);
    marker.SetLocalPosition({0, 0, 0});
    marker.SetLocalEulerAngles({0, 0, 0});
  }
  try {
    StopRoutine(focus_);
    focus_ = StartRoutine(Earth::Rotation::RunFocus(
        movementAction_, {found->GetTransform().Position(), rotationSpeed, correctRotationToObject, uncoveredArea}));
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
}

void ObjectSelector::UnselectObject() {
  if (objectSelection) objectSelection->SetActive(false);
}
