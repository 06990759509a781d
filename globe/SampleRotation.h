#pragma once

#include "engine/Math.h"
#include "ui/AbstractRendererView.h"

namespace Earth::Rotation {

// A renderer view that also spins, every frame.
class SampleRotation : public AbstractRendererView {
 public:
  engine::Vector3 vectorRotation{0, 0, 0};

 protected:
  void OnUpdate() override;
};

}  // namespace Earth::Rotation
