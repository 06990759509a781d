#pragma once
// A dark copy of a label drawn just under it, offset on the screen, so that a light name stays
// readable over light ground (the Sahara, the ice). Made before its label, so drawn before it.

#include "engine/Component.h"
#include "engine/render/TextMesh.h"

class TextMeshShadow : public engine::Component {
 public:
  static constexpr float OFFSET_PIXELS = 1.3f;  // right and down

  engine::Ref<engine::TextMesh> source;
  float opacity = 0.85f;

 protected:
  void OnUpdate() override;
};
