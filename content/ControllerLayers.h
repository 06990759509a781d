#pragma once
// The layer switcher: of the four groups of objects on the globe, one is shown at a time.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"

class ControllerLayers : public engine::Component {
 public:
  // The value names are also part of preference keys.
  enum class TypeLayer { Landmarks = 0, Animals = 1, Peoples = 2, Flora = 3 };

  struct Layer {
    ControllerLayers::TypeLayer TypeLayer = ControllerLayers::TypeLayer::Landmarks;
    engine::Ref<engine::SceneObject> LayerObject;  // everything that belongs to the layer
  };

  // Scene data; the switcher expects at least one entry.
  std::vector<Layer> layers = std::vector<Layer>(2);

  // Shows the layer object of `openLayer` and hides all others.
  void ChangeLayer(TypeLayer openLayer);

  // "Landmarks", "Animals", "Peoples" or "Flora".
  static std::string Name(TypeLayer type);

 protected:
  // Shows the layer of the first entry.
  void OnStart() override;
};
