#include "content/ControllerLayers.h"

void ControllerLayers::OnStart() {
  if (!layers.empty()) ChangeLayer(layers.front().TypeLayer);
}

void ControllerLayers::ChangeLayer(TypeLayer openLayer) {
  for (const Layer& layer : layers)
    if (layer.LayerObject) layer.LayerObject->SetActive(layer.TypeLayer == openLayer);
}

std::string ControllerLayers::Name(TypeLayer type) {
  switch (type) {
    case TypeLayer::Landmarks: return "Landmarks";
    case TypeLayer::Animals: return "Animals";
    case TypeLayer::Peoples: return "Peoples";
    case TypeLayer::Flora: return "Flora";
  }
  return "Landmarks";
}
