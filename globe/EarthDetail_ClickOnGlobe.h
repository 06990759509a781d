#pragma once
// The tap catcher: a transparent element over the globe, behind every control. It says whether
// the pointer may turn or zoom the globe, and turns a tap on a landmark or an animal into a
// selection by casting a ray from the camera.

#include <string>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"

class EarthDetail_ClickOnGlobe : public engine::Component,
                                 public engine::PointerEnterHandler,
                                 public engine::PointerExitHandler,
                                 public engine::PointerClickHandler,
                                 public engine::DragHandler,
                                 public engine::EndDragHandler {
 public:
  static constexpr const char* BUILDINGS_TAG = "Buildings";
  static constexpr const char* ANIMALS_TAG = "Animals";
  static constexpr const char* PEOPLES_TAG = "Peoples";
  static constexpr const char* PLANTS_TAG = "Plants";
  static constexpr float RAY_LENGTH = 620;

  struct State {
    bool IsZoomAllowed = false;
    bool IsRotationAllowed = false;
    engine::Event<const std::string&> SelectGlobeObject;
    engine::Event<const std::string&> onSelectAnimal;
    engine::Event<const std::string&> onSelectPeople;
    engine::Event<const std::string&> onSelectPlant;
    engine::Event<engine::SceneObject&> SelectGlobeSceneObject;
  };
  // Class-wide: the flags keep their last value across the catcher's life.
  static State& S();
  static bool IsZoomAllowed() { return S().IsZoomAllowed; }
  static bool IsRotationAllowed() { return S().IsRotationAllowed; }

  // The camera for the ray; the main camera when not set.
  engine::Ref<engine::Camera> mainCamera;

  void OnPointerEnter(const engine::PointerEventData& data) override;
  void OnPointerExit(const engine::PointerEventData& data) override;
  void OnPointerClick(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetFlags(bool allowed);
  bool isDragging_ = false;
  bool shouldCheckMouseUpEvent_ = false;
  bool shouldCheckMouseDownEvent_ = false;
};
