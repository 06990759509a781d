#include "globe/EarthDetail_ClickOnGlobe.h"

#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/PerRun.h"
#include "engine/Physics.h"
#include "engine/SceneObject.h"

EarthDetail_ClickOnGlobe::State& EarthDetail_ClickOnGlobe::S() { return engine::PerRun<State>(); }

void EarthDetail_ClickOnGlobe::OnStart() {
  if (!mainCamera) mainCamera = engine::Camera::Main();
}

void EarthDetail_ClickOnGlobe::SetFlags(bool allowed) { S().IsZoomAllowed = S().IsRotationAllowed = allowed; }

void EarthDetail_ClickOnGlobe::OnPointerEnter(const engine::PointerEventData&) {
  if (!engine::Input::IsButtonHeld(0)) {
    SetFlags(true);
    shouldCheckMouseUpEvent_ = false;
  } else {
    shouldCheckMouseUpEvent_ = true;  // a drag that began elsewhere: wait for the next press
  }
  shouldCheckMouseDownEvent_ = false;
}

void EarthDetail_ClickOnGlobe::OnPointerExit(const engine::PointerEventData&) {
  if (engine::Input::IsButtonHeld(0)) {
    shouldCheckMouseDownEvent_ = true;  // a drag that left the globe: keep turning until release
  } else {
    SetFlags(false);
    shouldCheckMouseDownEvent_ = false;
  }
  shouldCheckMouseUpEvent_ = false;
}

void EarthDetail_ClickOnGlobe::OnUpdate() {
  if (shouldCheckMouseUpEvent_ && engine::Input::ButtonWentDown(0)) SetFlags(true);
  if (shouldCheckMouseDownEvent_ && engine::Input::ButtonWentUp(0)) SetFlags(false);
}

void EarthDetail_ClickOnGlobe::OnDrag(const engine::PointerEventData&) { isDragging_ = true; }
void EarthDetail_ClickOnGlobe::OnEndDrag(const engine::PointerEventData&) { isDragging_ = false; }

void EarthDetail_ClickOnGlobe::OnPointerClick(const engine::PointerEventData&) {
  if (isDragging_ || !mainCamera) return;
  const engine::Vector2 pointer = engine::Input::PointerPosition();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(mainCamera->ScreenPointToRay({pointer, 0}), hit, RAY_LENGTH)) return;
  engine::SceneObject& object = hit.collider->Owner();
  State& s = S();
  if (object.CompareTag(BUILDINGS_TAG))
    s.SelectGlobeObject.Raise(object.Name());
  else if (object.CompareTag(ANIMALS_TAG))
    s.onSelectAnimal.Raise(object.Name());
  else if (object.CompareTag(PEOPLES_TAG))
    s.onSelectPeople.Raise(object.Name());
  else if (object.CompareTag(PLANTS_TAG))
    s.onSelectPlant.Raise(object.Name());
  else
    return;
  s.SelectGlobeSceneObject.Raise(object);
}
