#pragma once
// Edge offsets of a rectangle: each sets one side and keeps the others.

#include "engine/ui/RectTransform.h"

namespace RectTransformExtensions {

inline void SetLeft(engine::RectTransform& rt, float left) { rt.offsetMin.x = left; }
inline void SetRight(engine::RectTransform& rt, float right) { rt.offsetMax.x = -right; }
inline void SetTop(engine::RectTransform& rt, float top) { rt.offsetMax.y = -top; }
inline void SetBottom(engine::RectTransform& rt, float bottom) { rt.offsetMin.y = bottom; }

}  // namespace RectTransformExtensions
