#pragma once
// The layout pass of the interface.

namespace engine {

class SceneObject;

namespace Layout {

// The preferred height of an element: its layout element's, else its layout group's, else
// its text's, else its current height.
float PreferredHeight(SceneObject& object);
// Runs every layout group and size fitter of the loaded scenes, children before parents.
void Apply();

}  // namespace Layout
}  // namespace engine
