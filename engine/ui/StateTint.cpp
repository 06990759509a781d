#include "engine/ui/StateTint.h"

#include <glm/common.hpp>

namespace engine {

void StateTint::Show(Graphic* graphic, float factor) {
  if (tinted_ && tinted_.Get() != graphic) tinted_->color = baseColor_;
  if (tinted_.Get() != graphic) tinted_ = nullptr;
  if (!graphic) return;
  if (factor == 1) {
    if (tinted_) graphic->color = baseColor_;
    tinted_ = nullptr;
    return;
  }
  if (!tinted_) {
    baseColor_ = graphic->color;
    tinted_ = graphic;
  }
  const Vector3 rgb = glm::min(Vector3(baseColor_) * factor, Vector3(1));
  graphic->color = Vector4(rgb, baseColor_.a);
}

}  // namespace engine
