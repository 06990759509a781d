#pragma once

#include "engine/Component.h"

namespace engine {

class SceneObject;

// Stacks the active children top to bottom, each across the full width (less the padding), at
// its preferred height.
class VerticalLayoutGroup : public Component {
 public:
  float spacing = 0;
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;

  // Places the children; returns the height they take with the padding.
  float Arrange();
  // The height the children need with the padding.
  float PreferredHeight() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
