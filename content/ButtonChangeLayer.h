#pragma once
// A layer button: a press shows its layer and the other buttons of the row turn off, like radio
// buttons; it tells whether the layer is newly shown, for the panels and the search above it.

#include <vector>

#include "content/ControllerLayers.h"
#include "engine/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ButtonChangeLayer : public engine::Component {
 public:
  ControllerLayers::TypeLayer typeLayer = ControllerLayers::TypeLayer::Landmarks;
  engine::Ref<ControllerLayers> controller;
  engine::SpriteRef onImage, offImage;
  bool isStartActive = false;
  bool isBlocked = false;  // presses do nothing
  std::vector<engine::Ref<ButtonChangeLayer>> anotherButton = std::vector<engine::Ref<ButtonChangeLayer>>(3);
  // Raised when a change leaves this layer shown: true when it was hidden before.
  engine::Event<bool> onShow;
  // Raised after every change with the new shown state.
  engine::Event<bool> onChangeLayer;
  bool isActive = false;
  bool isPreviewActive = false;  // isActive before the last change
  // When not set, the button and the image of the same object.
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> image;

  // The press: makes this layer the shown one.
  void ChangeLayer();
  void ChangeLayer(bool status);
  // The picture of `status`, without changing the state.
  void ChangeImage(bool status);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Change();
};
