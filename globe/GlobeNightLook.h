#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/render/Mesh.h"

// Part of the night lighting set: while it is active the globe shows its night look (city
// lights, a darker day side).
class GlobeNightLook : public engine::Component {
 public:
  std::shared_ptr<engine::Material> globeMaterial;

 protected:
  void OnEnable() override {
    if (globeMaterial) globeMaterial->nightAmount = 1;
  }
  void OnDisable() override {
    if (globeMaterial) globeMaterial->nightAmount = 0;
  }
};
