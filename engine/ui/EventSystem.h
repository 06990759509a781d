#pragma once
// Turns the pointer (mouse or touches) into pointer events of interface elements, once per
// frame: it lays the interface out, hit-tests the raycast targets top-most first (canvases in
// sort order, later siblings over earlier ones; groups that do not block are skipped) and sends
// enter, exit, down, up, click, begin drag, drag, end drag and scroll. A click is a press and a
// release over the same element without a drag.

#include "engine/Math.h"

namespace engine {

class SceneObject;

namespace EventSystem {

// Movement (pixels) after a press before a drag begins.
constexpr float DRAG_THRESHOLD = 10;

// Runs the layout and the pointer events of this frame (called by the frame loop).
void Process();
// The top-most raycast target under the screen point, or null.
SceneObject* ElementAt(Vector2 screenPoint);
// The element that is selected (took the last press), or null.
SceneObject* Selected();
void SetSelected(SceneObject* object);

}  // namespace EventSystem
}  // namespace engine
