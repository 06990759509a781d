#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/LayoutElement.h"

// Asks the layout for a size whose height follows the width (or the width the height) by a
// fixed aspect ratio; again whenever the element's size or parent changes.
class LayoutElementByRatio : public engine::Component {
 public:
  enum class AspectMode { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4 };
  AspectMode mode = AspectMode::None;
  // Width ÷ height.
  float aspect = 1;
  // The layout element; the one on the same object when not set.
  engine::Ref<engine::LayoutElement> layoutElement;

  void Apply();

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  engine::Vector2 size_{-1, -1};
  const engine::Transform* parent_ = nullptr;
};
