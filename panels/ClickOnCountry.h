#pragma once
// A tap on the globe where no sight or animal stands opens the panel of the country under the
// pointer, as a search result does. Sits on the tap catcher; a drag is not a tap.

#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"
#include "globe/CountrySelector.h"
#include "panels/AbstractInfoPanelController.h"

class ClickOnCountry : public engine::Component,
                       public engine::PointerClickHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
 public:
  static constexpr float RAY_LENGTH = 620;

  engine::Ref<AbstractInfoPanelController> countryInfoPanel;
  engine::Ref<CountrySelector> countrySelector;
  engine::Ref<engine::SceneObject> earth;  // its collider is the globe's surface
  // The camera for the ray; the main camera when not set.
  engine::Ref<engine::Camera> mainCamera;

  // The default name of the country whose shape holds the direction from the globe's centre;
  // empty for the sea.
  std::string CountryAt(const engine::Vector3& direction) const;

  void OnPointerClick(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

 private:
  bool isDragging_ = false;
};
