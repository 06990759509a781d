#pragma once
// The backdrop behind a label: a quad that turns to the camera, takes the size of its parent
// label's text on the screen and shows with its canvas group's opacity; while it shows, its
// label wins its place over every other.

#include <memory>

#include "engine/Component.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "globe/GlobeLabelLayout.h"

class LabelBackdrop : public engine::Component {
 public:
  engine::Ref<GlobeLabelLayout> layout;
  std::shared_ptr<engine::Material> material;  // its alpha is the shown opacity
  float opacity = 0.75f;                       // of the material when fully shown

 protected:
  void OnUpdate() override;
};
