#include "engine/ui/Image.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

}  // namespace engine
