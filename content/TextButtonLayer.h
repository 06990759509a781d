#pragma once
// The novelty mark of a layer button: shown until the button is first pressed, then never again.

#include <string>

#include "content/ControllerLayers.h"
#include "engine/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class TextButtonLayer : public engine::Component {
 public:
  static constexpr const char* NEW_LAYER_CLICK = "NewLayerClick_";

  ControllerLayers::TypeLayer typeLayer = ControllerLayers::TypeLayer::Landmarks;
  engine::Ref<engine::Text> text;  // the mark
  bool isActive = false;
  engine::Ref<engine::Button> button;

  // "NewLayerClick_" and the layer's name: 1 once its mark has been pressed away.
  static std::string Key(ControllerLayers::TypeLayer type);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void DisableText();
  engine::Subscription press_;
};
